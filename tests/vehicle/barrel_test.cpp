#include "engine/engine_fixture.h"
#include "vehicle/barrel.h"

#include <functional>

namespace {

class BarrelTest : public EngineTest {
protected:
    Barrel* Make(float max, float value) {
        auto* barrel = engine::GameObject::Create("gauge")->AddComponent<Barrel>();
        barrel->MaxValue = max;
        barrel->Value(value);
        barrel->callback = [this] { ++notified; };
        return barrel;
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    int notified = 0;
};

TEST_F(BarrelTest, DrainsWhileInUseAndRefillsOverItsRestoreTime) {
    Barrel* barrel = Make(10, 10);
    barrel->UsageValue = 2;
    barrel->Restore = true;
    barrel->RestoreTime = 4;
    barrel->Use(true);
    Seconds(1);
    EXPECT_NEAR(barrel->Value(), 8.0f, 0.05f) << "2 a second; no refill while in use";
    Seconds(10);
    EXPECT_FLOAT_EQ(barrel->Value(), 0.0f) << "never below 0";

    barrel->Use(false);
    Seconds(2);
    EXPECT_NEAR(barrel->Value(), 5.0f, 0.05f) << "0 to 10 takes 4 seconds";
    notified = 0;
    Seconds(3);
    EXPECT_FLOAT_EQ(barrel->Value(), 10.0f);
    EXPECT_EQ(notified, 180) << "every frame, full or not";
}

TEST_F(BarrelTest, WithoutRestoreOrWhenIdleItStays) {
    Barrel* barrel = Make(10, 3);
    Seconds(1);
    EXPECT_FLOAT_EQ(barrel->Value(), 3.0f);
    EXPECT_EQ(notified, 0);

    barrel->Restore = true;
    barrel->RestoreTime = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(barrel->Value(), 10.0f) << "no restore time: full at once";
}

TEST_F(BarrelTest, ChangesAreClampedAsEachOperationSays) {
    struct Case {
        const char* what;
        float start;
        std::function<void(Barrel&)> change;
        float expected;
    };
    const Case cases[] = {
        {"use within", 6, [](Barrel& b) { b.Use(2.5f); }, 3.5f},
        {"use below 0", 1, [](Barrel& b) { b.Use(4.0f); }, 0},
        {"count above max", 9, [](Barrel& b) { b.Increase(5); }, 10},
        {"negative count below 0", 2, [](Barrel& b) { b.Increase(-5); }, 0},
        {"percent", 2, [](Barrel& b) { b.Increase(30.0f); }, 5},
        {"percent above max", 8, [](Barrel& b) { b.Increase(50.0f); }, 10},
        {"negative percent not held at 0", 2, [](Barrel& b) { b.Increase(-50.0f); }, -3},
        {"written value unclamped", 2, [](Barrel& b) { b.Value(14); }, 14},
    };
    for (const Case& c : cases) {
        Barrel* barrel = Make(10, c.start);
        notified = 0;
        c.change(*barrel);
        EXPECT_FLOAT_EQ(barrel->Value(), c.expected) << c.what;
        EXPECT_EQ(notified, 1) << c.what;
    }
}

}  // namespace
