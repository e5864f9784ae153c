// Where races are held as the player goes: a location per boss encounter of the campaign, the
// five in turn for the endless runs.
#include "engine/engine_fixture.h"
#include "level/parallax_locations.h"
#include "level/race_location.h"
#include "progress/progress.h"

#include <set>

namespace {

class RaceLocationTest : public EngineTest {};

TEST_F(RaceLocationTest, TheCampaignMovesOnWithEachBossEncounterAndTheEndlessRunCyclesAllFive) {
    struct Case {
        GameScene type;
        int bossLevel;
        int days;  // race starts, this one counted
        int location;
    };
    const Case cases[] = {
        {GameScene::Trip, 0, 1, 1},        {GameScene::Trip, 0, 9, 1},  // the days do not move the campaign
        {GameScene::Trip, 1, 2, 2},        {GameScene::Trip, 2, 3, 3},        {GameScene::Trip, 3, 4, 4},
        {GameScene::Trip, 7, 4, 4},        {GameScene::Trip, -1, 4, 1},       // out of range: the nearest stage
        {GameScene::TripEndless, 3, 1, 1}, {GameScene::TripEndless, 3, 2, 2}, {GameScene::TripEndless, 3, 5, 5},
        {GameScene::TripEndless, 3, 6, 1}, {GameScene::TripEndless, 0, 12, 2}, {GameScene::TripEndless, 3, 0, 1},
    };
    for (const Case& c : cases) {
        Progress::game().bossLevel = c.bossLevel;
        Progress::statistics().days = c.days;
        EXPECT_EQ(LocationOfRace(c.type), c.location)
            << (c.type == GameScene::Trip ? "campaign" : "endless") << " bossLevel " << c.bossLevel << " days "
            << c.days;
    }
    std::set<int> endless;
    for (int days = 1; days <= kLocationCount; ++days) endless.insert(EndlessLocation(days));
    EXPECT_EQ(endless.size(), static_cast<std::size_t>(kLocationCount)) << "five endless runs in a row see all five";
}

}  // namespace
