#include "game/entrance.h"

void Entrance::ResetSwitches() {
    useSettings = false;
    useGround = useDecor = useCollectible = useObjects = useTriggers = useEnemies = useExtraObjects = true;
    useParallax = useShadows = useScraps = usePool = useRocketsPool = true;
}
