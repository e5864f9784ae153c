/*
 * Fires rockets, bullets, mines and laser shots and checks how each flight ends, by a hit, a touch
 * or running out of time. A test first registers a key with RocketsPool::Init, then Fire takes a
 * free instance of that key and sets it going. A projectile that is done is switched off, which
 * the tests read as the end of its flight. Damage and wounds are collected by a DamageReceiver,
 * and the effects are counted among the active objects of Pool.
 */
#include "combat/shared/item_base.h"
#include "combat/shared/pool.h"
#include "combat/shared/rockets_pool.h"
#include "combat_fixture.h"

#include <gtest/gtest.h>

namespace {

class ProjectilesTest : public CombatTest {
protected:
    // The effects come out of Pool, and without a pool none would be shown, so it is filled before
    // a test can fire.
    ProjectilesTest() { Pool::Init(); }

    // The key must have been registered and still have an idle instance, or GetRocket returns
    // null. Position and rotation are set while the node is still inactive, so the projectile
    // enters play at its starting place and not where its last flight ended. Go comes last and
    // starts the flight; a null target means there is nothing to home onto.
    IItemBase* Fire(std::string_view key, engine::Vec2 at, float degrees, engine::GameObject* target = nullptr) {
        IItemBase* p = RocketsPool::instance().GetRocket(key);
        EXPECT_NE(p, nullptr);
        p->Node()->transform().SetPosition({at.x, at.y});
        p->Node()->transform().SetRotation(degrees);
        p->Node()->SetActive(true);
        p->Go(target);
        return p;
    }

    // A receiver with a hittable child on `layer`, as an enemy's collider sits below its controller.
    DamageReceiver* Receiver(engine::Vec2 at, engine::Vec2 size, const char* layer) {
        auto* root = engine::GameObject::Create("receiver");
        root->transform().SetPosition({at.x, at.y});
        Wall({0, 0}, size, layer, root);
        return root->AddComponent<DamageReceiver>();
    }

    static int ActiveEffects(Pool::Particles id) {
        int n = 0;
        // Pooled objects stay in the list while idle, so the list's size says nothing about what
        // is showing; adding activeSelf counts 1 for each visible effect.
        for (auto* go : Pool::instance().allObjectsWithName(*Pool::TemplateName(id))) n += go->activeSelf();
        return n;
    }
};

TEST_F(ProjectilesTest, RocketHomesOntoItsTargetAndDamagesTheTargetsParent) {
    // The numbers are fly time, angular speed, speed, damage, force and radius, in that order.
    // This rocket may fly for 10 seconds, turns with 4, moves with 15 and deals 50.
    RocketsPool::instance().Init(10, 4, 15, 50, 0, 0, kRocketTemplate, "Car");
    DamageReceiver* enemy = Receiver({20, 14}, {1, 1}, "Enemy");
    IItemBase* rocket = Fire("Car", {0, 0}, 0, &enemy->gameObject());

    // At 60 frames a second, 300 frames are 5 seconds, half the rocket's fly time. A rocket that
    // is gone by then was ended by its hit and not by its clock.
    for (int i = 0; i < 300 && rocket->Node()->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(rocket->Node()->activeSelf());
    // The collider that was hit belongs to a child, while the receiver sits on the parent, so one
    // entry here shows that the damage was passed up, and only once.
    ASSERT_EQ(enemy->damage.size(), 1u);
    EXPECT_EQ(enemy->damage[0].dmg, 50);
    EXPECT_EQ(enemy->damage[0]._type, DamageInfo::Type::rocket);
    EXPECT_EQ(ActiveEffects(Pool::Particles::rocketExplosion), 1);
    EXPECT_LT(engine::Vec2::Distance(rocket->Node()->transform().position().xy(), {20, 14}), 2);
}

TEST_F(ProjectilesTest, RocketWithoutTargetFliesAlongXAndIsTwiceAsFastAtHalfItsLife) {
    RocketsPool::instance().Init(2, 0, 10, 50, 0, 0, kRocketTemplate, "Car");
    IItemBase* rocket = Fire("Car", {0, 3}, 0);
    auto step = [&] {
        const float before = rocket->Node()->transform().position().x;
        Frames(1);
        return rocket->Node()->transform().position().x - before;
    };
    const float first = step();
    // The first step, these 58 frames and the measured step make 60 frames, or one of the rocket's
    // two seconds.
    Frames(58);  // one second in: half the life is left
    const float half = step();
    EXPECT_NEAR(half / first, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(rocket->Node()->transform().position().y, 3);

    // Together with the second already flown this makes 2.1 seconds, just past the fly time of 2.
    Seconds(1.1);
    EXPECT_FALSE(rocket->Node()->activeSelf());
}

TEST_F(ProjectilesTest, FastBulletHitsAThinWallBetweenTwoFrames) {
    RocketsPool::instance().Init(5, 0, 600, 7, 0, 0, kBulletTemplate, "Zor");  // 10 units a frame
    // With steps of 10 units the bullet would stand near x = 10 and then x = 20, so a test made
    // only at its resting places would miss a wall 0.05 thick at x = 15.
    DamageReceiver* wall = Receiver({15, 0}, {0.05f, 2}, "Object");
    IItemBase* bullet = Fire("Zor", {0, 0}, 0);
    Frames(3);
    EXPECT_FALSE(bullet->Node()->activeSelf());
    ASSERT_EQ(wall->damage.size(), 1u);
    EXPECT_EQ(wall->damage[0].dmg, 7);
    EXPECT_EQ(wall->damage[0]._type, DamageInfo::Type::bullet);
    EXPECT_EQ(ActiveEffects(Pool::Particles::bulletHit), 1);
}

TEST_F(ProjectilesTest, BulletThatRunsOutOfTimeVanishesWithoutEffectOrPush) {
    // In its 0.1 seconds at speed 1 the bullet covers about a tenth of a unit and never reaches
    // the body at x = 1. That body is well inside the radius of 5, so it would be pushed if
    // running out of time set off the force of 50.
    RocketsPool::instance().Init(0.1f, 0, 1, 7, 50, 5, kBulletTemplate, "Zor");
    engine::GameObject* near = Body({1, 0}, 1);
    IItemBase* bullet = Fire("Zor", {0, 0}, 0);
    Seconds(0.3);
    EXPECT_FALSE(bullet->Node()->activeSelf());
    EXPECT_EQ(ActiveEffects(Pool::Particles::bulletHit), 0);
    EXPECT_EQ(near->GetComponent<engine::Rigidbody2D>()->velocity(), (engine::Vec2{}));
}

TEST_F(ProjectilesTest, MineExplodesWhenItsTimeIsUpAndPushesTaggedBodiesAway) {
    RocketsPool::instance().Init(1, 0, 0, 30, 10, 5, kMineTemplate, "Ufo_enemy_mine1");
    Ground({{-20, 0}, {20, 0}});
    // Both bodies are two units from the mine and within its radius of 5, so only the tag can
    // explain why one is pushed and the other is not.
    engine::GameObject* crate = Body({2, 0.5f}, 3, "Object");
    engine::GameObject* untagged = Body({-2, 0.5f}, 3, "Untagged");
    IItemBase* mine = Fire("Ufo_enemy_mine1", {0, 0.4f}, 0);

    // The mine has to be there after 45 frames and gone after 55, which pins the blast to a window
    // of ten frames.
    Frames(45);
    EXPECT_TRUE(mine->Node()->activeSelf());
    Frames(10);
    EXPECT_FALSE(mine->Node()->activeSelf());
    EXPECT_EQ(ActiveEffects(Pool::Particles::explosionBlue), 1);
    Frames(1);
    const engine::Vec2 v = crate->GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.Length(), 10, 1);  // force per kilogram, whatever the mass
    EXPECT_GT(v.x, 0);
    EXPECT_EQ(untagged->GetComponent<engine::Rigidbody2D>()->velocity(), (engine::Vec2{}));
}

TEST_F(ProjectilesTest, MineWoundsTheCarThatTouchesIt) {
    // With 10 seconds of fly time the mine cannot run out during the 1.5 seconds below, so its end
    // must come from the car.
    RocketsPool::instance().Init(10, 0, 0, 30, 0, 0, kMineTemplate, "Ufo_enemy_mine1");
    Ground({{-20, 0}, {20, 0}});
    IItemBase* mine = Fire("Ufo_enemy_mine1", {0, 0.4f}, 0);
    auto* car = engine::GameObject::Create("car");
    auto* hull = Body({0, 3}, 5, "CarMain");
    hull->SetLayer(Layer("Car"));
    hull->SetParent(car, true);
    // Gravity drops the hull from y = 3 onto the mine at y = 0.4. The hull carries the tag and the
    // layer, but the receiver is on its parent, so the wound has to travel up.
    hull->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1);
    auto* receiver = car->AddComponent<DamageReceiver>();

    Seconds(1.5);
    EXPECT_FALSE(mine->Node()->activeSelf());
    ASSERT_EQ(receiver->wounds.size(), 1u);
    // A wound is a signed change, so a damage of 30 arrives as -30; this hit is recorded in wounds
    // and not in damage.
    EXPECT_EQ(receiver->wounds[0], -30);
}

TEST_F(ProjectilesTest, LaserShotWoundsWhatItHitsAndFlashes) {
    RocketsPool::instance().Init(3, 0, 60, 12, 0, 0, kLaserTemplate, "Ufo_enemy_laser1");
    auto* ground = Ground({{-20, 0}, {20, 0}});
    auto* receiver = ground->AddComponent<DamageReceiver>();
    // The shot points straight down from 5 units up. At 60 units a second it needs less than a
    // tenth of a second, so 0.15 seconds are enough and its 3 seconds of life play no part.
    IItemBase* laser = Fire("Ufo_enemy_laser1", {0, 5}, -90);
    Seconds(0.15);
    EXPECT_FALSE(laser->Node()->activeSelf());
    ASSERT_EQ(receiver->wounds.size(), 1u);
    EXPECT_EQ(receiver->wounds[0], -12);
    EXPECT_EQ(ActiveEffects(Pool::Particles::lasereffect), 1);
}

}  // namespace
