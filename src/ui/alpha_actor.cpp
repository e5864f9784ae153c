#include "ui/alpha_actor.h"

#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "progress/progress.h"

#include <algorithm>

void AlphaActor::ChooseFirstLanguage() {
    std::string& lang = Progress::levels().Lang;
    if (lang.empty()) {
        const std::string system = engine::Engine::Get().localization().SystemLanguageName();
        for (const engine::Language& l : engine::Engine::Get().localization().supportedLanguages()) {
            const std::string firstWord = l.englishName.substr(0, l.englishName.find(' '));
            if (!system.empty() && firstWord == system) {
                lang = (l.code == "en" || l.code == "uk" || l.code == "ru") ? l.code : "en";
                break;
            }
        }
        if (lang.empty()) lang = "en";
    }
    engine::Engine::Get().localization().SetLanguage(lang);
}

void AlphaActor::Start() {
    ChooseFirstLanguage();
    if (startAutomaticaly) Run();
}

void AlphaActor::Run() {
    engine::GameTime().timeScale = 1.0f;
    StartRoutine(Fade());
}

engine::Routine AlphaActor::Blend(engine::Color from, engine::Color to, float seconds) {
    if (target) target->SetColor(from);
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await engine::WaitFrames{1};
        elapsed += engine::GameTime().deltaTime;
        if (target) target->SetColor(engine::Color::Lerp(from, to, std::clamp(elapsed / seconds, 0.0f, 1.0f)));
    }
    if (target) target->SetColor(to);
}

engine::Routine AlphaActor::Fade() {
    if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
    co_await Blend(startColor, finishColor, inTime);
    if (stayTime > 0) co_await engine::WaitSeconds{stayTime};
    if (outTime < 0) {
        callback.Raise();
        co_return;
    }
    co_await Blend(finishColor, startColor, outTime);
    callback.Raise();
}
