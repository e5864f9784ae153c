/*
 * Serves translated texts by key from gettext catalogues through Boost.Locale. The language list
 * is read once, on first use; the locale is built when a language is set, or at a lookup that
 * finds none. A lookup without a text returns the key itself, so callers still have something to
 * show. The code also maps language codes to English names and reads the system's language from
 * the environment.
 */
#include "engine/localization/localization.h"

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/localization/mo_catalogue.h"

#include <boost/locale/generator.hpp>
#include <boost/locale/message.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

}  // namespace

void Localization::Load() {
    if (loaded_) return;
    // Set before the work, so a missing list is not searched for again at each call.
    loaded_ = true;
    if (auto path = Engine::Get().assets().Find("loc/LINGUAS")) {
        catalogueDir_ = path->parent_path().string();
        std::istringstream in(ReadFile(*path).value_or(""));
        std::string code;
        while (in >> code)
            if (code[0] != '#') languages_.push_back({code, EnglishName(code)});
    }
    if (languages_.empty()) {
        Log::Warning("no language list loc/LINGUAS; only English keys are shown");
        languages_.push_back({"en", "English"});
    }
}

void Localization::MakeLocale(const std::string& code) {
    boost::locale::generator gen;
    const std::filesystem::path catalogue =
        std::filesystem::path(catalogueDir_) / code / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
    std::string damage;
    // A catalogue that does not exist gives no bytes and skips the check, so it is not reported as
    // damaged.
    const std::optional<std::string> bytes = std::filesystem::exists(catalogue) ? ReadFile(catalogue) : std::nullopt;
    // A damaged catalogue is left unread: the locale then has no texts and the keys are shown.
    if (bytes && !mo_catalogue::IsWellFormed(*bytes, damage))
        Log::Error("the {} texts in \"{}\" are damaged ({}); their keys are shown", code, catalogue.string(), damage);
    else
        gen.add_messages_path(catalogueDir_);
    gen.add_messages_domain(kDomain);
    gen.locale_cache_enabled(false);
    try {
        locale_ = gen(code + ".UTF-8");
        // use_facet in Get throws when the facet is absent, so its presence is recorded here.
        hasLocale_ = std::has_facet<boost::locale::message_format<char>>(locale_);
    } catch (const std::exception& e) {
        Log::Error("cannot load the {} texts: {}", code, e.what());
        hasLocale_ = false;
    }
}

const std::vector<Language>& Localization::supportedLanguages() {
    Load();
    return languages_;
}

bool Localization::IsSupported(std::string_view code) {
    const auto& list = supportedLanguages();
    return std::any_of(list.begin(), list.end(), [&](const Language& l) { return l.code == code; });
}

// Returns false only for a code outside the list, and then keeps the current language. True does
// not mean that the texts loaded: MakeLocale logs a failure and leaves hasLocale_ false, so
// passing the same code again tries once more.
bool Localization::SetLanguage(std::string_view code) {
    Load();
    if (!IsSupported(code)) {
        Log::Warning("language \"{}\" is not supported; staying on \"{}\"", LogClip(code), current_);
        return false;
    }
    if (hasLocale_ && current_ == code) return true;
    current_ = std::string(code);
    // Missing keys are reported per language, so the record starts afresh.
    warned_.clear();
    MakeLocale(current_);
    return true;
}

const std::string& Localization::currentLanguage() {
    Load();
    return current_;
}

std::string Localization::Get(std::string_view key) {
    Load();
    if (!hasLocale_) MakeLocale(current_);
    const std::string k(key);
    if (hasLocale_) {
        const auto& facet = std::use_facet<boost::locale::message_format<char>>(locale_);
        // A null result means the domain has no such key, and the lookup goes on to the warning.
        if (const char* text = facet.get(facet.domain(kDomain), nullptr, k.c_str())) return text;
    }
    // insert tells whether the key is new, so each one is logged once until the language changes.
    if (warned_.insert(k).second) Log::Warning("no \"{}\" text for key \"{}\"", current_, k);
    return k;
}

std::string Localization::EnglishName(std::string_view code) {
    for (const LanguageName& n : kNames)
        if (code == n.code) return n.name;
    return {};
}

std::string Localization::SystemLanguageName() const {
    if (!systemOverride_.empty()) return systemOverride_;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string code(value);
        // Cuts off territory, encoding and modifier: "uk_UA.UTF-8" becomes "uk". A bare "de" stays
        // whole, because find_first_of then gives npos.
        code = code.substr(0, code.find_first_of("_.@"));
        if (code == "C" || code == "POSIX") return "English";
        // The first variable that is set decides, even if its code is not in kNames and the result
        // is empty.
        return EnglishName(code);
    }
    return "English";
}

}  // namespace engine
