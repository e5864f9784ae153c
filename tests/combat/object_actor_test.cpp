#include "combat/object_actor.h"
#include "combat/zor_template.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/sound_output.h"
#include "level/game_node_object.h"
#include "progress/progress.h"
#include "services/game_service.h"
#include "services/local_game_service.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_templates.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class ObstacleTest : public WorldTest {
protected:
    ObstacleTest() {
        GameService::Replace(&service);
        Pool::Init();
        PoolScrapsDynamic::Init(10);
    }
    ~ObstacleTest() override { GameService::Replace(nullptr); }

    static void Hit(engine::GameObject* target, float amount) {
        const DamageInfo info{amount, DamageInfo::Type::rocket};
        target->SendMessageUpwards(kAddDamageMessage, engine::MessageArg::Of(info));
    }

    // A fixed obstacle of 1 × 1 set up as the spawner sets one up from its record.
    ObjectActor* Fixed(engine::Vec2 at, const GameNode::ObjectNode& node) {
        auto* go = engine::GameObject::Create("obstacle");
        go->SetLayer(Layer("Object"));
        go->transform().SetPosition({at.x, at.y});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        auto* actor = go->AddComponent<ObjectActor>();
        actor->SetUp(node);
        return actor;
    }

    static int ActiveEffects(Pool::Particles id) {
        int n = 0;
        for (auto* go : Pool::instance().allObjectsWithName(*Pool::TemplateName(id))) n += go->activeSelf();
        return n;
    }

    static bool Playing(Audio::Action action) {
        const auto entry = Audio::GetAction(action);
        for (engine::VoiceId id : engine::Sound().PlayingVoices())
            for (const AudioActionClip& c : entry->clips)
                if (engine::Sound().voice(id)->clip == c.clip) return true;
        return false;
    }

    static int& Destroyed() { return Progress::statistics().obstaclesDestroyed; }

    LocalGameService service;
};

TEST_F(ObstacleTest, DamageBreaksItOnceWithStatisticsScrapEffectAndSound) {
    Destroyed() = 99;
    engine::GameObject* crate = Make("Obj_Wood_Crate", {5, 3});
    Hit(crate, 15);
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_EQ(Destroyed(), 99);

    Hit(crate, 5);
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_EQ(Destroyed(), 100);
    EXPECT_TRUE(service.IsUnlocked("ach_destroyer_1"));
    EXPECT_EQ(PoolScrapsDynamic::instance().activeScraps.size(), 2u);
    // The pieces fly off at the size the crate is shown at.
    const float shown = crate->GetComponentInChildren<engine::SpriteRenderer>(true)->transform().lossyScale().x;
    EXPECT_GT(shown, 1);
    std::multiset<float> expected, flown;
    for (const std::string& name : crate->GetComponent<ObjectActor>()->scraps)
        expected.insert(PoolScrapsDynamic::instance().scrapDict.at(name).sprite->scale.x * shown);
    for (const auto* piece : PoolScrapsDynamic::instance().activeScraps)
        flown.insert(piece->gameObject->transform().localScale().x);
    EXPECT_EQ(flown, expected);
    EXPECT_EQ(ActiveEffects(Pool::Particles::smokePuff), 1);
    EXPECT_TRUE(Playing(Audio::Action::OnDestroyWood));

    // A rocket and a ram in the same step: the second reaches a broken obstacle.
    crate->GetComponent<ObjectActor>()->Break();
    EXPECT_EQ(Destroyed(), 100);
    EXPECT_EQ(PoolScrapsDynamic::instance().activeScraps.size(), 2u);
}

TEST_F(ObstacleTest, ImmortalObstacleSurvivesRocketsAndRammingAndHurtsNobody) {
    engine::GameObject* block = Make("Obj_Metal_Block", {0, 0});
    for (int i = 0; i < 50; ++i) Hit(block, 1000);
    TouchRecorder* car = Toucher({-3, 0}, "CarMain", {10, 0});
    Frames(30);
    EXPECT_TRUE(block->activeSelf());
    EXPECT_LT(car->transform().position().x, -1) << "the car was stopped by the block";
    EXPECT_TRUE(car->wounds.empty());
    EXPECT_EQ(Destroyed(), 0);
}

TEST_F(ObstacleTest, RunningIntoItBreaksItAndWoundsOrKillsWhoeverHitIt) {
    struct Case {
        const char* tag;
        float explosionForce;
        std::vector<float> wounds;
        int deaths;
        bool breaks;
    };
    const Case cases[] = {
        {"CarMain", 0, {-20}, 0, true},
        {"CarMain", 5, {-20}, 0, true},
        {"Player", 0, {-20}, 0, true},
        {"Player", 5, {}, 1, true},
        {"Untagged", 5, {}, 0, false},
    };
    float y = 0;
    for (const Case& c : cases) {
        GameNode::ObjectNode node;
        node.damage = 20.7f;  // dealt as a whole number
        node.health = 10;
        node.explosionForce = c.explosionForce;
        node.explosionRadius = 2;
        ObjectActor* obstacle = Fixed({0, y}, node);
        TouchRecorder* toucher = Toucher({-3, y}, c.tag, {10, 0});
        Frames(30);
        EXPECT_EQ(toucher->wounds, c.wounds) << c.tag << " " << c.explosionForce;
        EXPECT_EQ(toucher->deaths, c.deaths) << c.tag << " " << c.explosionForce;
        EXPECT_EQ(!obstacle->gameObject().activeSelf(), c.breaks) << c.tag << " " << c.explosionForce;
        y += 50;
    }
}

TEST_F(ObstacleTest, ACarRammingItLosesItsDamageLessTheRamShareAndBreaksIt) {
    RegisterVehicleTemplates(BuildZor);
    Ground({{-50, 0}, {200, 0}});
    auto* car = engine().templates().Instantiate("Car_0", {0, 2, 0})->GetComponent<CarController>();
    car->Init(0);
    car->Enabled(true);
    car->RamCoefficient = 25;
    ASSERT_FLOAT_EQ(car->RestoredValue, 0) << "no refill shield";
    GameNode::ObjectNode node;
    node.damage = 20;
    node.health = 10;
    ObjectActor* obstacle = Fixed({15, 1.5f}, node);
    const Barrel& health = car->HealthModule()._Barrel();
    const float before = health.Value();
    for (int frame = 0; frame < 60 * 8 && obstacle->gameObject().activeSelf(); ++frame) Frames(1);
    EXPECT_FALSE(obstacle->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(before - health.Value(), 15);
    EXPECT_EQ(Destroyed(), 1);
}

// At their size in the world, set on the road as an author sets them: centred half their drawn
// height above it.
TEST_F(ObstacleTest, TheCarBreaksACrateOnTheRoadAndAMetalBlockStopsIt) {
    RegisterVehicleTemplates(BuildZor);
    Ground({{-50, 0}, {200, 0}});
    for (const char* name : {"Obj_Wood_Crate", "Obj_Metal_Block"}) {
        SCOPED_TRACE(name);
        auto* car = engine().templates().Instantiate("Car_0", {0, 3, 0})->GetComponent<CarController>();
        car->Init(0);
        car->Enabled(true);
        engine::GameObject* obstacle = Make(name, {20, 1});
        const bool immortal = obstacle->GetComponent<ObjectActor>()->immortal;
        for (int frame = 0; frame < 60 * 6 && obstacle->activeSelf(); ++frame) Frames(1);
        EXPECT_EQ(obstacle->activeSelf(), immortal);
        if (immortal) {
            EXPECT_LT(car->transform().position().x, 20) << "the block let the car through";
        }
        engine::Destroy(&car->gameObject());
        engine::Destroy(obstacle);
        Frames(1);
    }
}

TEST_F(ObstacleTest, BreakingPushesTaggedBodiesAwayByForceTimesMass) {
    engine::GameObject* barrel = Make("Obj_Metal_Barrel", {0, 0});  // force 5, radius 5
    engine::GameObject* crate = Body({2, 0}, 2, "Object");
    engine::GameObject* car = Body({0, -3}, 4, "CarMain");
    engine::GameObject* loose = Body({-2, 0}, 1, "Untagged");
    engine::GameObject* far = Body({8, 0}, 1, "Object");
    barrel->GetComponent<ObjectActor>()->Break();
    Frames(1);
    auto velocity = [](engine::GameObject* go) { return go->GetComponent<engine::Rigidbody2D>()->velocity(); };
    EXPECT_NEAR(velocity(crate).x, 5, 0.01f);
    EXPECT_NEAR(velocity(crate).y, 0, 0.01f);
    EXPECT_NEAR(velocity(car).y, -5, 0.01f);
    EXPECT_NEAR(velocity(loose).Length(), 0, 1e-4f);
    EXPECT_NEAR(velocity(far).Length(), 0, 1e-4f);
    EXPECT_EQ(ActiveEffects(Pool::Particles::explosionRed), 1);
}

TEST_F(ObstacleTest, ReviveBreaksEveryStandingObstacleAndNothingElse) {
    engine::GameObject* first = Make("Obj_Wood_Crate", {0, 0});
    engine::GameObject* second = Make("Obj_Garbage_Bin", {10, 0});
    engine::GameObject* pooled = Make("Obj_Wood_Crate", {20, 0});
    pooled->SetActive(false);
    // A kinematic record switches the behaviour off.
    engine::GameObject* fixedOne = Make("Obj_Glass_Pane", {30, 0});
    fixedOne->GetComponent<ObjectActor>()->SetEnabled(false);
    ASSERT_EQ(race.revive.Count(), 2u);

    race.revive.Raise();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(fixedOne->activeSelf());
    EXPECT_EQ(Destroyed(), 2);
    EXPECT_EQ(race.revive.Count(), 0u) << "broken obstacles leave the revive";

    pooled->SetActive(true);
    race.revive.Raise();
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(Destroyed(), 3);
}

TEST_F(ObstacleTest, AuthoredRequestToDestroyBreaksItInTheNextFrame) {
    engine::GameObject* fence = Make("Obj_Wood_Fence", {0, 0});
    fence->GetComponent<ObjectActor>()->DestroyObj = true;
    Frames(1);
    EXPECT_FALSE(fence->activeSelf());
    EXPECT_EQ(Destroyed(), 1);
    EXPECT_FALSE(fence->GetComponent<ObjectActor>()->DestroyObj);
}

}  // namespace
