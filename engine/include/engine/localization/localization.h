// Interface texts by key in the current language, from gettext catalogues under loc/
// (loc/<code>/LC_MESSAGES/dustrun.mo; the supported codes are listed in loc/LINGUAS).
#pragma once

#include <locale>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Language {
    std::string code;         // "en"
    std::string englishName;  // "English"
};

// One engine's texts: the language list and catalogues are read on first use.
class Localization {
public:
    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    const std::vector<Language>& supportedLanguages();
    bool IsSupported(std::string_view code);

    // An unsupported code logs one warning and leaves the language as it was.
    bool SetLanguage(std::string_view code);
    const std::string& currentLanguage();

    // The text for a key; a key missing from the catalogue shows as itself, with one warning per key.
    std::string Get(std::string_view key);

    // The English name of a language code ("uk" -> "Ukrainian"); empty when unknown.
    static std::string EnglishName(std::string_view code);
    // The device's language as an English name, from LC_ALL, LC_MESSAGES or LANG ("Ukrainian").
    std::string SystemLanguageName() const;
    // Tests and tools pretend to be another device; empty goes back to the environment.
    void SetSystemLanguageOverride(std::string englishName) { systemOverride_ = std::move(englishName); }

private:
    void Load();
    void MakeLocale(const std::string& code);

    bool loaded_ = false;
    std::vector<Language> languages_;
    std::string catalogueDir_;
    std::string current_ = "en";
    std::locale locale_;
    bool hasLocale_ = false;
    std::set<std::string, std::less<>> warned_;
    std::string systemOverride_;
};

}  // namespace engine
