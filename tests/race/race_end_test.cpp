// How a campaign race ends decides what the statistics count: the driver killed is a death; the
// track running out under him, at its end or by a fall off it, ends the race but is no death.
#include "combat/campaign_fixture.h"
#include "combat/player_controller.h"
#include "vehicle/car_controller.h"
#include "progress/progress.h"

namespace {

constexpr const char* kShortTrack = "Pattern_Test_short";
constexpr float kTrackLength = 150;
constexpr double kRunLimit = 60;

class RaceEndTest : public CampaignTest {
protected:
    RaceEndTest() {
        patterns = {Flat(kShortTrack, kTrackLength)};
        campaign = {kShortTrack};
    }
};

enum class End { Killed, TrackRanOut, FellOff };

struct EndCase {
    const char* name;
    End end;
    int deathsCounted;
};

}  // namespace

TEST_F(RaceEndTest, OnlyAKilledDriverCountsAsADeath) {
    const EndCase cases[] = {
        {"killed", End::Killed, 1},
        {"at the end of the track", End::TrackRanOut, 0},
        {"off the track", End::FellOff, 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Progress::statistics().deathsCount = 4;
        Progress::game().currency = 0;
        StartRun();
        RaceLogic* race = Race();
        race->Collect(CollectibleItemType::Coins, 7);
        if (c.end == End::Killed) race->player->Death();
        if (c.end == End::FellOff) {
            race->car->transform().SetPosition({20, race->startPos.y - RaceLogic::kOutOfLevelDepth - 10, 0});
        }
        for (double t = 0; t < kRunLimit && !race->playerDead; t += kFrame) Frames(1);
        ASSERT_TRUE(race->playerDead) << "the race did not end";
        EXPECT_EQ(Progress::statistics().deathsCount, 4 + c.deathsCounted);
        EXPECT_GE(Progress::game().currency, 7) << "the race is credited however it ends";
    }
}
