#include "engine/engine_fixture.h"
#include "vehicle/car2d_health_module_base.h"

#include <vector>

namespace {

class HealthModuleTest : public EngineTest {
protected:
    HealthModuleTest() {
        health = engine::GameObject::Create("car")->AddComponent<Car2DHealthModuleBase>();
        health->Init([this](float percent) { percents.push_back(percent); }, [this] { values.push_back(Value()); });
        health->UpdateModuleValue(80);
        health->moduleEnabled(true);
        values.clear();
    }
    float Value() { return health->_Barrel().Value(); }

    Car2DHealthModuleBase* health = nullptr;
    std::vector<float> percents;
    std::vector<float> values;
};

TEST_F(HealthModuleTest, DamageAndHealingStayWithinTheGaugeAndReportThePercentage) {
    health->ChangeHealth(-20);
    EXPECT_FLOAT_EQ(Value(), 60.0f);
    EXPECT_EQ(percents, (std::vector<float>{75.0f}));
    health->ChangeHealth(500);
    EXPECT_FLOAT_EQ(Value(), 80.0f);
    health->IncreaseHealth(-25);
    EXPECT_FLOAT_EQ(Value(), 60.0f) << "a quarter of 80";
    health->UpdateModuleValue(120);
    EXPECT_FLOAT_EQ(Value(), 120.0f) << "a new maximum fills up";
}

TEST_F(HealthModuleTest, NearlyDeadSnapsToZeroAndNotifies) {
    health->ChangeHealth(-79.97f);
    EXPECT_FLOAT_EQ(Value(), 0.0f);
    ASSERT_GE(values.size(), 2u);
    EXPECT_NEAR(values.front(), 0.03f, 1e-4f);
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
}

TEST_F(HealthModuleTest, SwitchedOffItTakesNeitherDamageNorHealing) {
    health->moduleEnabled(false);
    health->ChangeHealth(-50);
    health->IncreaseHealth(-50);
    EXPECT_FLOAT_EQ(Value(), 80.0f);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(percents.empty());
}

}  // namespace
