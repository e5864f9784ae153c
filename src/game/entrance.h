// The race scene's assembler: when the scene starts it builds the level, fills the pools, makes
// the background and starts the race controller, one stage at a time, while the loading overlay
// counts up to 100 %. Its static state lives for the whole process: the remembered level type
// (a campaign race or an endless run), set by the scene change before "Trip" loads, and the
// stage switches a developer scene may turn off; after every assembly the switches return to
// their defaults (useCar and useGUI keep theirs).
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/game_state.h"

class LevelGenerator;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Entrance : public engine::Component {
public:
    static constexpr const char* kBannerZone = "Entrance";
    static constexpr int kShadows = 100;
    static constexpr int kScraps = 50;

    static inline GameScene levelType = GameScene::Trip;
    static inline bool useSettings = false;
    static inline bool useGround = true;
    static inline bool useDecor = true;
    static inline bool useCollectible = true;
    static inline bool useObjects = true;
    static inline bool useTriggers = true;
    static inline bool useEnemies = true;
    static inline bool useExtraObjects = true;
    static inline bool useCar = true;
    static inline bool useGUI = true;
    static inline bool useParallax = true;
    static inline bool useShadows = true;
    static inline bool useScraps = true;
    static inline bool usePool = true;
    static inline bool useRocketsPool = true;

    static void SetLevelType(GameScene t) { levelType = t; }
    static GameScene GetLevelType() { return levelType; }
    static void ResetSwitches();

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
