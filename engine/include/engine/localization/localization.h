// Interface texts by key in the current language, from gettext catalogues under loc/
// (loc/<code>/LC_MESSAGES/dustrun.mo; the supported codes are listed in loc/LINGUAS).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Language {
    std::string code;         // "en"
    std::string englishName;  // "English"
};

class Localization {
public:
    static const std::vector<Language>& supportedLanguages();
    static bool IsSupported(std::string_view code);

    // An unsupported code logs one warning and leaves the language as it was.
    static bool SetLanguage(std::string_view code);
    static const std::string& currentLanguage();

    // The text for a key; a key missing from the catalogue shows as itself, with one warning per key.
    static std::string Get(std::string_view key);

    // The English name of a language code ("uk" -> "Ukrainian"); empty when unknown.
    static std::string EnglishName(std::string_view code);
    // The device's language as an English name, from LC_ALL, LC_MESSAGES or LANG ("Ukrainian").
    static std::string SystemLanguageName();
    // Tests and tools pretend to be another device; empty goes back to the environment.
    static void SetSystemLanguageOverride(std::string englishName);

    // Forgets the loaded catalogues (asset roots changed).
    static void Reset();
};

}  // namespace engine
