#include "game/flow/string_extensions.h"

#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "progress/progress.h"

std::string StringExtensions::Localize(std::string_view key) { return engine::Engine::Get().localization().Get(key); }

void StringExtensions::UseChosenLanguage() {
    if (const std::string& lang = Progress::levels().Lang; !lang.empty())
        engine::Engine::Get().localization().SetLanguage(lang);
}
