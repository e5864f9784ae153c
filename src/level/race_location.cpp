#include "level/race_location.h"

#include "level/parallax_locations.h"
#include "progress/progress.h"

#include <algorithm>

int CampaignLocation(int bossLevel) { return 1 + std::clamp(bossLevel, 0, kLocationCount - 2); }

int EndlessLocation(int racesStarted) {
    const int n = std::max(racesStarted, 1) - 1;
    return 1 + n % kLocationCount;
}

int LocationOfRace(GameScene type) {
    if (type == GameScene::TripEndless) return EndlessLocation(Progress::statistics().days);
    return CampaignLocation(Progress::game().bossLevel);
}
