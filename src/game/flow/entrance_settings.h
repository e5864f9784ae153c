// What the next race scene builds: the level type (a campaign race or an endless run), set by the
// scene change before "Trip" loads, and the stage switches a developer scene may turn off. They are
// the race scene assembler's (Entrance's) static state; they live here, with the scene flow that
// sets them, so that the flow needs nothing of the assembly. After every assembly the switches
// return to their defaults (useCar and useGUI keep theirs).
#pragma once

#include "game/flow/game_state.h"

class EntranceSettings {
public:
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
    static void ResetSwitches() {
        useSettings = false;
        useGround = useDecor = useCollectible = useObjects = useTriggers = useEnemies = useExtraObjects = true;
        useParallax = useShadows = useScraps = usePool = useRocketsPool = true;
    }
};
