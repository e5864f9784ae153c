#include "ui/scripted_presses.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/ui/button.h"
#include "ui/press_button.h"

ScriptedPresses& ScriptedPresses::Create(std::vector<std::string> names) {
    auto& presses = engine::CreateSingleton<ScriptedPresses>(kObjectName, engine::SingletonLifetime::Process);
    presses.names_ = std::move(names);
    return presses;
}

ScriptedPresses* ScriptedPresses::current() { return engine::FindSingleton<ScriptedPresses>(); }

void ScriptedPresses::Update() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (next_ >= names_.size()) return;
    const std::string& name = names_[next_];
    // Pressed once it has stood ready for a moment, as a player sees a panel come to rest first.
    engine::Button* button = PressableButton(name);
    ready_ = button ? ready_ + 1 : 0;
    if (button && ready_ > kPauseFrames) {
        button->Press();
        engine::Log::Info("pressed \"{}\"", name);
    } else if (++waited_ < kGiveUpFrames) {
        return;
    } else {
        engine::Log::Warning("no button \"{}\" to press; going on", name);
    }
    ++next_;
    waited_ = 0;
    ready_ = 0;
    wait_ = kPauseFrames;
}
