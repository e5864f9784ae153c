#include "car_fixture.h"
#include "test_track.h"

#include <algorithm>
#include <cmath>

class CarFeelTest : public CarTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float kStartX = -20;
};

TEST_P(CarFeelTest, SettlesAtRest) {
    TestTrack::Build();
    // Dropped from a metre, as a race sets it down.
    CarController* car = MakeCar(GetParam(), {kStartX, RideHeight(GetParam()) + 1});
    car->Enabled(false);
    Seconds(2);
    const engine::Vec2 at = car->Body()->position();
    const float tilt = car->Body()->rotation();
    float moved = 0, turned = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        moved = std::max(moved, engine::Vec2::Distance(car->Body()->position(), at));
        turned = std::max(turned, std::fabs(car->Body()->rotation() - tilt));
    }
    EXPECT_LT(moved, 0.005f) << "vehicle " << GetParam();
    EXPECT_LT(turned, 0.1f) << "vehicle " << GetParam();
    EXPECT_NEAR(at.y, RideHeight(GetParam()), 0.05f) << "on its wheels, vehicle " << GetParam();
}

TEST_P(CarFeelTest, DrivesTheHillsAndClearsTheGap) {
    TestTrack::Build();
    CarController* car = MakeCar(GetParam(), {kStartX, RideHeight(GetParam()) + kDrop});
    float worstTilt = 0;
    bool fell = false;
    bool jumped = false;
    for (int frame = 0; frame < 60 * 40 && car->transform().position().x < TestTrack::kEnd - 20; ++frame) {
        if (!jumped && car->transform().position().x > TestTrack::kGapStart - 3) {
            car->Jump(true);
            jumped = true;
        }
        Frames(1);
        worstTilt = std::max(worstTilt, std::fabs(std::remainder(car->transform().rotation(), 360.0f)));
        fell = fell || car->transform().position().y < -5;
    }
    EXPECT_GT(car->transform().position().x, TestTrack::kGapStart + TestTrack::kGapWidth) << "vehicle " << GetParam();
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(fell) << "vehicle " << GetParam();
    EXPECT_LT(worstTilt, 90) << "vehicle " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(AllVehicles, CarFeelTest, ::testing::Range(0, kVehicleCount));
