// The best endless run's ghost keeps that run's distance step for step while the race runs, stands
// on this track's ground (over a gap at the run's own height), holds still while the race is
// paused, and is gone where that run ended.
#include "game/flow/game.h"
#include "race/ghost_car.h"
#include "vehicle/car_fixture.h"
#include "vehicle/vehicle_templates.h"

namespace {

class GhostCarTest : public CarTest {
protected:
    // A run that went 10 units a sample to the right, 1 up and 2 degrees over.
    static std::vector<GhostSample> Track(int samples) {
        std::vector<GhostSample> track;
        for (int i = 0; i < samples; ++i)
            track.push_back({10.0f * static_cast<float>(i), 1.0f * static_cast<float>(i), 2.0f * static_cast<float>(i)});
        return track;
    }

    // Frames until the ghost has taken `steps` fixed steps.
    void Steps(GhostCar& ghost, int steps) {
        const int target = ghost.steps() + steps;
        for (int frame = 0; ghost.steps() < target && frame < 10 * steps + 10; ++frame) Frames(1);
        ASSERT_EQ(ghost.steps(), target);
    }
};

TEST_F(GhostCarTest, KeepsTheBestRunsDistanceOnThisTracksGround) {
    // Flat ground at height -3 up to x = 15; beyond it a gap.
    Ground({{-100, -3}, {15, -3}});
    Frames(1);
    Game::OnStateChange(gameState::PreRace);
    GhostCar& ghost = GhostCar::Create(Track(5), 0);
    Frames(10);
    EXPECT_EQ(ghost.steps(), 0) << "before GO the ghost waits at the start";
    EXPECT_FLOAT_EQ(ghost.transform().position().x, 0);

    Game::OnStateChange(gameState::Race);
    const int k = ReplayRecord::kGhostStepInterval;
    const float onGround = -3 + RideHeight(0);
    struct Expect {
        int steps;
        float x, y, angle;
    };
    // Between two samples the ghost is on the way from one to the next.
    for (const Expect& e : {Expect{k, 10, onGround, 0}, Expect{k + k / 2, 15, onGround, 0},
                            Expect{2 * k, 20, 2, 4}, Expect{2 * k + k / 2, 25, 2.5f, 5}}) {
        Steps(ghost, e.steps - ghost.steps());
        EXPECT_NEAR(ghost.transform().position().x, e.x, 1e-4) << "after " << e.steps << " steps";
        EXPECT_NEAR(ghost.transform().position().y, e.y, 1e-4) << "after " << e.steps << " steps";
        EXPECT_NEAR(ghost.transform().rotation(), e.angle, 1e-3) << "after " << e.steps << " steps";
        EXPECT_TRUE(ghost.shown());
    }

    Game::OnStateChange(gameState::PausedRace);
    const int paused = ghost.steps();
    Frames(30);
    EXPECT_EQ(ghost.steps(), paused) << "a paused race holds the ghost where it is";

    Game::OnStateChange(gameState::Race);
    Steps(ghost, 4 * k - ghost.steps());
    EXPECT_FALSE(ghost.shown()) << "past the best run's last sample the ghost is gone";
}

}  // namespace
