// The best endless run's ghost follows that run's recorded positions step for step while the race
// runs, stands still while it is paused, and is gone where that run ended.
#include "engine/engine_fixture.h"
#include "game/flow/game.h"
#include "race/ghost_car.h"

namespace {

class GhostCarTest : public EngineTest {
protected:
    // A run that climbs 10 units a sample to the right and 1 up, turning 2 degrees.
    static std::vector<GhostSample> Track(int samples) {
        std::vector<GhostSample> track;
        for (int i = 0; i < samples; ++i)
            track.push_back({10.0f * static_cast<float>(i), 1.0f * static_cast<float>(i), 2.0f * static_cast<float>(i)});
        return track;
    }

    // Frames until the ghost has taken `steps` fixed steps.
    void Steps(GhostCar& ghost, int steps) {
        const int target = ghost.steps() + steps;
        for (int frame = 0; ghost.steps() < target && frame < 10 * steps; ++frame) Frames(1);
        ASSERT_EQ(ghost.steps(), target);
    }
};

TEST_F(GhostCarTest, FollowsTheBestRunsPositionsAndIsGoneWhereItEnded) {
    Game::OnStateChange(gameState::PreRace);
    GhostCar& ghost = GhostCar::Create(Track(4), 0);
    Frames(10);
    EXPECT_EQ(ghost.steps(), 0) << "before GO the ghost waits at the start";
    EXPECT_FLOAT_EQ(ghost.transform().position().x, 0);

    Game::OnStateChange(gameState::Race);
    struct Expect {
        int steps;
        float x, y, angle;
    };
    const int k = ReplayRecord::kGhostStepInterval;
    // Each sample k steps apart; between two, the ghost is on the way from one to the next.
    for (const Expect& e : {Expect{k, 10, 1, 2}, Expect{k + k / 2, 10 + 10.0f * (k / 2) / k, 1 + 1.0f * (k / 2) / k,
                                                      2 + 2.0f * (k / 2) / k},
                            Expect{2 * k, 20, 2, 4}}) {
        Steps(ghost, e.steps - ghost.steps());
        EXPECT_FLOAT_EQ(ghost.transform().position().x, e.x) << "after " << e.steps << " steps";
        EXPECT_FLOAT_EQ(ghost.transform().position().y, e.y) << "after " << e.steps << " steps";
        EXPECT_FLOAT_EQ(ghost.transform().rotation(), e.angle) << "after " << e.steps << " steps";
        EXPECT_TRUE(ghost.shown());
    }

    Game::OnStateChange(gameState::PausedRace);
    const int paused = ghost.steps();
    Frames(30);
    EXPECT_EQ(ghost.steps(), paused) << "a paused race holds the ghost where it is";

    Game::OnStateChange(gameState::Race);
    Steps(ghost, 3 * k - ghost.steps());
    EXPECT_FALSE(ghost.shown()) << "past the best run's last sample the ghost is gone";
}

}  // namespace
