#include "game/preloader_image.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "progress/progress.h"

void PreloaderImage::UseStoredLanguage() {
    std::string& lang = Progress::levels().Lang;
    if (lang.empty()) lang = "en";
    engine::Engine::Get().localization().SetLanguage(lang);
}

void PreloaderImage::OnEnable() {
    UseStoredLanguage();
    for (engine::GameObject* o : images)
        if (o) o->SetActive(false);
    if (customImage) customImage->SetActive(false);
    if (useRandom && !images.empty()) {
        const int pick = engine::Engine::Get().seeds().Shared().Range(0, static_cast<int>(images.size()));
        if (engine::GameObject* o = images[static_cast<std::size_t>(pick)]) o->SetActive(true);
    } else if (customImage) {
        customImage->SetActive(true);
    }
}

void PreloaderImage::Start() {
    UseStoredLanguage();
    if (loadingText) loadingText->SetText(StringExtensions::Localize("LOADING"));
}
