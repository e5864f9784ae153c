// The race scene's assembler: when the scene starts it builds the level, fills the pools, makes
// the background and starts the race controller, one stage at a time, while the loading overlay
// counts up to 100 %. Its static state (the level type and the stage switches) is EntranceSettings.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/flow/entrance_settings.h"

class LevelGenerator;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Entrance : public engine::Component, public EntranceSettings {
public:
    static constexpr const char* kBannerZone = "Entrance";
    static constexpr int kShadows = 100;
    static constexpr int kScraps = 50;

    // The loading overlay; its child "Text" carries the label.
    engine::GameObject* preloader = nullptr;
    LevelGenerator* generator = nullptr;
    engine::Text* preloaderText = nullptr;
    int percent = 0;

    void Start() override;
    // Counts the label up to k, one percent per frame; at 100 it holds ten frames more.
    engine::Routine RunPercentTo(int k);

private:
    engine::Routine Assembly();
    void Finish();
};
