#include "game/flow/string_extensions.h"

#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "progress/progress.h"

std::string StringExtensions::Localize(std::string_view key) { return engine::Engine::Get().localization().Get(key); }

std::string StringExtensions::Localize(std::string_view key, int number) {
    std::string text = Localize(key);
    if (const auto star = text.find('*'); star != std::string::npos) text.replace(star, 1, std::to_string(number));
    return text;
}

void StringExtensions::UseChosenLanguage() {
    if (const std::string& lang = Progress::levels().Lang; !lang.empty())
        engine::Engine::Get().localization().SetLanguage(lang);
}
