#include "engine/localization/localization.h"

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <boost/locale/generator.hpp>
#include <boost/locale/message.hpp>

#include <algorithm>
#include <cstdlib>
#include <locale>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kDomain = "dustrun";

struct LanguageName {
    const char* code;
    const char* name;
};
constexpr LanguageName kNames[] = {
    {"en", "English"}, {"uk", "Ukrainian"}, {"ru", "Russian"}, {"de", "German"},   {"fr", "French"},
    {"es", "Spanish"}, {"it", "Italian"},   {"pt", "Portuguese"}, {"pl", "Polish"}, {"tr", "Turkish"},
    {"nl", "Dutch"},   {"cs", "Czech"},     {"be", "Belarusian"}, {"kk", "Kazakh"}, {"ja", "Japanese"},
    {"zh", "Chinese"}, {"ko", "Korean"},    {"ar", "Arabic"},  {"sv", "Swedish"},  {"fi", "Finnish"},
};

struct State {
    bool loaded = false;
    std::vector<Language> languages;
    std::string catalogueDir;
    std::string current = "en";
    std::locale locale;
    bool hasLocale = false;
    std::set<std::string, std::less<>> warned;
    std::string systemOverride;
};

State& S() {
    static State state;
    return state;
}

void Load() {
    State& s = S();
    if (s.loaded) return;
    s.loaded = true;
    const Assets fallback;
    const Assets& assets = Engine::Exists() ? Engine::Get().assets() : fallback;
    if (auto path = assets.Find("loc/LINGUAS")) {
        s.catalogueDir = path->parent_path().string();
        std::istringstream in(ReadFile(*path).value_or(""));
        std::string code;
        while (in >> code)
            if (code[0] != '#') s.languages.push_back({code, Localization::EnglishName(code)});
    }
    if (s.languages.empty()) {
        Log::Warning("no language list loc/LINGUAS; only English keys are shown");
        s.languages.push_back({"en", "English"});
    }
}

void MakeLocale(const std::string& code) {
    State& s = S();
    boost::locale::generator gen;
    gen.add_messages_path(s.catalogueDir);
    gen.add_messages_domain(kDomain);
    gen.locale_cache_enabled(false);
    try {
        s.locale = gen(code + ".UTF-8");
        s.hasLocale = std::has_facet<boost::locale::message_format<char>>(s.locale);
    } catch (const std::exception& e) {
        Log::Error("cannot load the {} texts: {}", code, e.what());
        s.hasLocale = false;
    }
}

}  // namespace

const std::vector<Language>& Localization::supportedLanguages() {
    Load();
    return S().languages;
}

bool Localization::IsSupported(std::string_view code) {
    const auto& list = supportedLanguages();
    return std::any_of(list.begin(), list.end(), [&](const Language& l) { return l.code == code; });
}

bool Localization::SetLanguage(std::string_view code) {
    Load();
    State& s = S();
    if (!IsSupported(code)) {
        Log::Warning("language \"{}\" is not supported; staying on \"{}\"", code, s.current);
        return false;
    }
    if (s.hasLocale && s.current == code) return true;
    s.current = std::string(code);
    s.warned.clear();
    MakeLocale(s.current);
    return true;
}

const std::string& Localization::currentLanguage() {
    Load();
    return S().current;
}

std::string Localization::Get(std::string_view key) {
    Load();
    State& s = S();
    if (!s.hasLocale) MakeLocale(s.current);
    const std::string k(key);
    if (s.hasLocale) {
        const auto& facet = std::use_facet<boost::locale::message_format<char>>(s.locale);
        if (const char* text = facet.get(facet.domain(kDomain), nullptr, k.c_str())) return text;
    }
    if (s.warned.insert(k).second) Log::Warning("no \"{}\" text for key \"{}\"", s.current, k);
    return k;
}

std::string Localization::EnglishName(std::string_view code) {
    for (const LanguageName& n : kNames)
        if (code == n.code) return n.name;
    return {};
}

std::string Localization::SystemLanguageName() {
    if (!S().systemOverride.empty()) return S().systemOverride;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string code(value);
        code = code.substr(0, code.find_first_of("_.@"));
        if (code == "C" || code == "POSIX") return "English";
        return EnglishName(code);
    }
    return "English";
}

void Localization::SetSystemLanguageOverride(std::string englishName) { S().systemOverride = std::move(englishName); }

void Localization::Reset() {
    State& s = S();
    const std::string keepOverride = s.systemOverride;
    s = State{};
    s.systemOverride = keepOverride;
}

}  // namespace engine
