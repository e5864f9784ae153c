#include "engine/physics/physics_fixture.h"
#include "vehicle/car2d_weapon_module_base.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class WeaponModuleTest : public PhysicsTest {
protected:
    WeaponModuleTest() {
        muzzle = engine::GameObject::Create("muzzle");
        muzzle->transform().SetPosition({10, 5});
        weapon = muzzle->AddComponent<Car2DWeaponModuleBase>();
        weapon->Init(muzzle, [this] { ++gaugeNotices; }, [this] { ++shots; });
        weapon->moduleEnabled(true);
        weapon->_Barrel().MaxValue = 3;
        weapon->_Barrel().Value(3);
    }

    engine::GameObject* Item() {
        auto* item = Box({0, 0}, {0.2f, 0.2f}, 1);
        item->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        item->SetActive(false);
        return item;
    }

    engine::GameObject* muzzle = nullptr;
    Car2DWeaponModuleBase* weapon = nullptr;
    int gaugeNotices = 0;
    int shots = 0;
};

TEST_F(WeaponModuleTest, ReloadRoutineFreesTheTriggerAfterThePause) {
    weapon->PauseTime = 0.5f;
    weapon->canShoot = false;
    Seconds(0.4);
    EXPECT_FALSE(weapon->canShoot);
    Seconds(0.2);
    EXPECT_TRUE(weapon->canShoot);

    // Switched off, the trigger stays blocked.
    weapon->moduleEnabled(false);
    weapon->canShoot = false;
    Seconds(1);
    EXPECT_FALSE(weapon->canShoot);
    weapon->moduleEnabled(true);
    Seconds(0.6);
    EXPECT_TRUE(weapon->canShoot);

    // The routine ends with the object and starts again when it comes back, once.
    muzzle->SetActive(false);
    weapon->canShoot = false;
    Seconds(1);
    EXPECT_FALSE(weapon->canShoot);
    muzzle->SetActive(true);
    Seconds(0.4);
    EXPECT_FALSE(weapon->canShoot);
    Seconds(0.2);
    EXPECT_TRUE(weapon->canShoot);
}

TEST_F(WeaponModuleTest, FirePlacesActivatesAndPushesTheItem) {
    auto* muzzleBody = muzzle->AddComponent<engine::Rigidbody2D>();
    muzzleBody->SetGravityScale(0);
    muzzleBody->SetVelocity({6, 0});
    Frames(1);

    engine::GameObject* item = Item();
    weapon->Fire(item, {}, {0, 1}, 50.0f);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_NEAR(item->transform().position().x, muzzle->transform().position().x, 1e-4f) << "the own muzzle";
    EXPECT_EQ(shots, 1);
    EXPECT_FLOAT_EQ(weapon->_Barrel().Value(), 2.0f);
    EXPECT_TRUE(weapon->canShoot) << "blocking the trigger is the caller's part";
    Frames(1);
    const engine::Vec2 v = item->GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 6.0f, 0.01f) << "the muzzle's velocity";
    EXPECT_NEAR(v.y, 50.0f * engine::Time::kFixedDeltaTime, 0.01f) << "50 newtons for a step";

    engine::GameObject* placed = Item();
    weapon->Fire(placed, {-3, 7, 0}, {});
    EXPECT_NEAR(placed->transform().position().x, -3.0f, 1e-4f) << "a muzzle named by the caller";
    EXPECT_NEAR(placed->transform().position().y, 7.0f, 1e-4f);
}

TEST_F(WeaponModuleTest, FireNeedsAmmunitionTheTriggerAndAnEnabledModule) {
    struct Case {
        const char* what;
        float ammunition;
        bool canShoot;
        bool enabled;
        bool fires;
        float left;
    };
    const Case cases[] = {
        {"a part of a round still fires", 0.4f, true, true, true, 0},
        {"empty", 0, true, true, false, 0},
        {"trigger blocked", 3, false, true, false, 3},
        {"switched off", 3, true, false, false, 3},
    };
    for (const Case& c : cases) {
        weapon->_Barrel().Value(c.ammunition);
        weapon->canShoot = c.canShoot;
        weapon->moduleEnabled(c.enabled);
        shots = 0;
        engine::GameObject* item = Item();
        weapon->Fire(item, {}, {});
        EXPECT_EQ(item->activeSelf(), c.fires) << c.what;
        EXPECT_EQ(shots, c.fires ? 1 : 0) << c.what;
        EXPECT_FLOAT_EQ(weapon->_Barrel().Value(), c.left) << c.what;
        engine::Destroy(item);
    }
}

TEST_F(WeaponModuleTest, TargetPrefersTheNearestAheadOverWhatIsBehind) {
    struct Case {
        const char* what;
        std::vector<engine::Vec2> targets;
        std::optional<std::size_t> chosen;
    };
    // The muzzle is at (10, 5).
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"nearest ahead", {{30, 5}, {14, 5}, {20, 5}}, 1},
        {"behind first, farther ahead second", {{8, 5}, {25, 5}}, 0},
        {"behind first, nearer ahead second", {{0, 5}, {13, 5}}, 1},
        {"behind after one ahead", {{40, 5}, {9, 5}}, 0},
        {"only behind: the first", {{2, 5}, {9, 5}}, 0},
    };
    for (const Case& c : cases) {
        weapon->Targets.clear();
        std::vector<engine::GameObject*> made;
        for (engine::Vec2 at : c.targets) {
            auto* target = engine::GameObject::Create("target");
            target->transform().SetPosition({at.x, at.y});
            weapon->AddTarget(target);
            made.push_back(target);
        }
        engine::GameObject* expected = c.chosen ? made[*c.chosen] : nullptr;
        EXPECT_EQ(weapon->Target(), expected) << c.what;
        EXPECT_EQ(weapon->newTarget.Get(), expected) << c.what;
    }

    auto* a = engine::GameObject::Create("a");
    weapon->Targets.clear();
    weapon->AddTarget(a);
    weapon->AddTarget(a);
    weapon->RemoveTarget(a);
    EXPECT_EQ(weapon->Targets.size(), 1u) << "only the first match goes";
}

}  // namespace
