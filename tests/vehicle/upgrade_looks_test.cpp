// The base car's upgrade looks: each level of each upgrade shows a drawing of its own.
#include "combat/zor_template.h"
#include "engine/animation/animation.h"
#include "engine/engine_fixture.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "vehicle/vehicle_templates.h"

#include <set>
#include <string>

namespace {

class UpgradeLooksTest : public EngineTest {
protected:
    UpgradeLooksTest() { RegisterVehicleTemplates(BuildZor); }

    engine::GameObject* Vehicle(int id) {
        return engine().templates().Instantiate(std::string(kCarTemplatePrefix) + std::to_string(id));
    }

    // The drawing a part shows; empty when it is hidden.
    static std::string Drawing(engine::GameObject& car, const char* path) {
        engine::GameObject* part = car.FindChild(path);
        if (!part || !part->activeSelf()) return {};
        const engine::Sprite* sprite = part->GetComponent<engine::SpriteRenderer>()->sprite();
        return sprite ? sprite->name : "(nothing)";
    }
};

TEST_F(UpgradeLooksTest, EveryLevelOfEveryUpgradeShowsItsOwnDrawing) {
    struct Look {
        const char* clip;
        const char* part;
        bool fittedFromLevelOne;  // not on the car before the first level is bought
    };
    const Look looks[] = {
        {"HullUpgrades", "Hull/Armor", true},
        {"RechargerUpgrades", "Hull/Battery", true},
        {"RamUpgrades", "Hull/Ram", true},
        {"LauncherUpgrades", "Turret", false},
    };
    engine::GameObject* car = Vehicle(0);
    ASSERT_NE(car, nullptr);
    auto* skins = car->GetComponent<engine::Animation>();
    for (const Look& look : looks) {
        std::set<std::string> seen;
        for (int level = 0; level <= 5; ++level) {
            ASSERT_TRUE(skins->Sample(look.clip, static_cast<float>(level))) << look.clip;
            const std::string drawing = Drawing(*car, look.part);
            EXPECT_NE(drawing, "(nothing)") << look.clip << " level " << level;
            if (level == 0 && look.fittedFromLevelOne) {
                EXPECT_EQ(drawing, "") << look.clip << " shows a part before it is bought";
                continue;
            }
            EXPECT_TRUE(seen.insert(drawing).second) << look.clip << " level " << level << " repeats " << drawing;
        }
    }
}

TEST_F(UpgradeLooksTest, ArmourChangesTheWheelsOfWheeledVehiclesOnly) {
    for (int id = 0; id < kVehicleCount; ++id) {
        engine::GameObject* vehicle = Vehicle(id);
        ASSERT_NE(vehicle, nullptr) << id;
        const std::string bare = Drawing(*vehicle, "Wheel_Front/Look");
        vehicle->GetComponent<engine::Animation>()->Sample("WheelsUpgrades", 5);
        const std::string armoured = Drawing(*vehicle, "Wheel_Front/Look");
        EXPECT_NE(armoured, "(nothing)") << id;
        if (bare == "wheel") EXPECT_NE(armoured, bare) << "vehicle " << id;
        else EXPECT_EQ(armoured, bare) << "vehicle " << id << " lost its " << bare;
    }
}

}  // namespace
