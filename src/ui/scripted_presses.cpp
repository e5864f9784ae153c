#include "ui/scripted_presses.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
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
    if (PressNamedButton(name)) {
        engine::Log::Info("pressed \"{}\"", name);
    } else if (++waited_ < kGiveUpFrames) {
        return;
    } else {
        engine::Log::Warning("no button \"{}\" to press; going on", name);
    }
    ++next_;
    waited_ = 0;
    wait_ = kPauseFrames;
}
