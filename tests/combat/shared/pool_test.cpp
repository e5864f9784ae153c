/*
 * Checks the pool of effects and other reusable objects: how it is filled, how objects are lent
 * out and how they come back. Pool::Init makes a fixed number of inactive objects for each name
 * whose template exists, and Pool::Animate places one, switches it on and returns it. An object is
 * free again as soon as it is inactive, whether a caller, the pool or the effect itself switched
 * it off. Init has to run before Animate can show anything.
 */
#include "combat/combat_fixture.h"
#include "combat/shared/pool.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace {

class PoolTest : public CombatTest {
protected:
    // The template is registered before a test calls Pool::Init, since Init logs an error for a
    // name it has no template for.
    PoolTest() {
        // A stand-in health bar, so the special-object table has one template to fill.
        engine().templates().Register("Bar", [] {
            auto* go = engine::GameObject::Create("Bar");
            go->AddComponent<engine::SpriteRenderer>();
            return go;
        });
    }
};

int ActiveCount(const std::vector<engine::GameObject*>& list) {
    int n = 0;
    for (auto* go : list) n += go->activeSelf();
    return n;
}

TEST_F(PoolTest, InitMakesEveryTableEntryInactiveAndLogsTheMissingOnes) {
    Pool::Init();
    Pool& pool = Pool::instance();
    // The flag is false because this pool was filled here; a pool adopted from the scene has it
    // set.
    EXPECT_FALSE(pool.isCached);
    struct Case {
        std::string_view name;
        std::size_t count;
    };
    for (const Case& c : {Case{"Fx_RocketSmoke", 5}, Case{"Fx_RocketExplosion", 5}, Case{"Fx_RocketGroundExplosion", 5},
                          Case{"Fx_BulletHit", 15}, Case{"MineExplosion", 15}, Case{"Fx_SmokePuff", 15},
                          Case{"Fx_ExplosionBlue", 15}, Case{"Spikes", 15}, Case{"Fx_LaserEffect", 15}, Case{"Bar", 15}}) {
        const auto& list = pool.allObjectsWithName(c.name);
        EXPECT_EQ(list.size(), c.count) << c.name;
        EXPECT_EQ(ActiveCount(list), 0) << c.name;
        ASSERT_FALSE(list.empty()) << c.name;
        // The objects of one name share a parent called after it, for example "_Bar".
        EXPECT_EQ(list.front()->parent()->name(), "_" + std::string(c.name));
    }
    // A missing template does not stop Init: it logs an error for that name and still fills the
    // others.
    for (const char* missing : {"Helicopter", "InCarTrigger", "Dcr_Effect_Berzerk", "Dcr_Bonus_Fluffy"})
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, std::string("Error loading ") + missing)) << missing;
    EXPECT_EQ(pool.poolList.size(), pool.objects.size());

    // A second Init leaves the pool as it is.
    Pool::Init();
    // Filling the table a second time would have left 30 objects here.
    EXPECT_EQ(pool.allObjectsWithName("Fx_BulletHit").size(), 15u);
}

TEST_F(PoolTest, ExhaustedNameGrowsByOneAndFreedObjectsComeBack) {
    Pool::Init();
    std::vector<engine::GameObject*> bars;
    // The pool holds 15 bars and nothing switches them off, so this loop uses up all of them.
    for (int i = 0; i < 15; ++i) bars.push_back(Pool::Animate(Pool::Objects::Bar, engine::Vec3{float(i), 0, 0}));
    EXPECT_EQ(ActiveCount(Pool::instance().allObjectsWithName("Bar")), 15);

    engine::GameObject* sixteenth = Pool::Animate(Pool::Objects::Bar, engine::Vec3{0, 0, 0});
    ASSERT_NE(sixteenth, nullptr);
    EXPECT_EQ(Pool::instance().allObjectsWithName("Bar").size(), 16u);
    // The extra object hangs under the same parent as the first fifteen, so it belongs to the pool
    // like them.
    EXPECT_EQ(sixteenth->parent(), bars[0]->parent());

    // Switching the bar off is all it takes to return it. It is now the only idle one of the
    // sixteen, so the next call must hand out this very object, moved to the new position, and the
    // list must not grow.
    bars[3]->SetActive(false);
    EXPECT_EQ(Pool::Animate(Pool::Objects::Bar, engine::Vec3{5, 6, 0}), bars[3]);
    EXPECT_EQ(bars[3]->transform().position(), (engine::Vec3{5, 6, 0}));
    EXPECT_EQ(Pool::instance().allObjectsWithName("Bar").size(), 16u);

    Pool::instance().Stop();
    EXPECT_EQ(ActiveCount(Pool::instance().allObjectsWithName("Bar")), 0);
}

TEST_F(PoolTest, UnknownIdentifiersAndMissingPoolsShowNothing) {
    EXPECT_EQ(Pool::Animate(Pool::Particles::smokePuff, engine::Vec3{}), nullptr);  // no pool yet
    Pool::Init();
    // 42 matches no effect in the enumeration, so the call logs the bad name and returns null.
    EXPECT_EQ(Pool::Animate(static_cast<Pool::Particles>(42), engine::Vec3{}), nullptr);
    EXPECT_TRUE(log_.Contains("invalid name!"));
    EXPECT_EQ(Pool::Animate(Pool::Particles::none, engine::Vec3{}), nullptr);
    EXPECT_EQ(Pool::Animate(Pool::Objects::helicopter, engine::Vec3{}), nullptr);  // its template is missing

    // This pool has had no CreatePool call and so has no root to put objects under; Add reports
    // that in the log.
    PoolBase rootless;
    rootless.Add("Fx_SmokePuff", 1);
    EXPECT_TRUE(log_.Contains("Create Pool before adding objects to it."));
}

TEST_F(PoolTest, EffectFollowsItsNodeAndGoesHomeWithIt) {
    Pool::Init();
    auto* rocket = engine::GameObject::Create("rocket");
    rocket->transform().SetPosition({1, 2, 0});
    engine::GameObject* smoke = Pool::Animate(Pool::Particles::rocketSmoke, rocket);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->transform().position(), (engine::Vec3{1, 2, 0}));

    rocket->transform().SetPosition({9, 3, 0});
    // The effect takes over its node's new position in the course of a frame, so the check has to
    // wait for one.
    Frames(1);
    EXPECT_EQ(smoke->transform().position(), (engine::Vec3{9, 3, 0}));
    EXPECT_TRUE(smoke->activeSelf());

    // The effect watches whether its node is active: once the rocket is switched off, the smoke
    // goes idle within a frame and can be lent out again.
    rocket->SetActive(false);
    Frames(1);
    EXPECT_FALSE(smoke->activeSelf());
}

TEST_F(PoolTest, ShownEffectTakesTheRequestedLayerOrTheDefault) {
    Pool::Init();
    std::vector<engine::Renderer*> renderers;
    engine::GameObject* blast = Pool::Animate(Pool::Particles::rocketExplosion, engine::Vec3{}, "Effects");
    blast->GetComponentsInChildren(renderers);
    // With more than one renderer under the effect, the loop below shows that the layer reaches
    // all of them and not just the first.
    ASSERT_GT(renderers.size(), 1u);
    for (auto* r : renderers) EXPECT_EQ(r->sortingLayerName(), "Effects");

    // The same object is lent out again, so the renderers collected above are still the right
    // ones. A call that names no layer must put back "Particles", or the effect would keep the
    // "Effects" of its previous user.
    blast->SetActive(false);
    EXPECT_EQ(Pool::Animate(Pool::Particles::rocketExplosion, engine::Vec3{}), blast);
    for (auto* r : renderers) EXPECT_EQ(r->sortingLayerName(), "Particles");
}

TEST_F(PoolTest, OneShotEffectReturnsToThePoolWhenItsParticlesDie) {
    Pool::Init();
    engine::GameObject* puff = Pool::Animate(Pool::Particles::smokePuff, engine::Vec3{});
    Frames(2);
    EXPECT_TRUE(puff->activeSelf());
    Seconds(2);
    EXPECT_FALSE(puff->activeSelf());
}

TEST_F(PoolTest, PoolSavedWithTheSceneIsNotFilledAgain) {
    auto* go = engine::GameObject::Create("Pool");
    Pool* saved = go->AddComponent<Pool>();
    saved->CreatePool(go);
    saved->Add("Fx_SmokePuff", 2);
    // The map has to be copied into the stored list before it is cleared, as the list is all that
    // Init will have to rebuild it from.
    saved->CopyToSerializedList();
    saved->objects.clear();  // what a scene keeps is the stored list

    Pool::Init();
    EXPECT_EQ(&Pool::instance(), saved);
    EXPECT_TRUE(saved->isCached);
    EXPECT_TRUE(saved->init);
    // One name with two objects is exactly what was saved; a fresh fill would have added the other
    // names of the table.
    EXPECT_EQ(saved->objects.size(), 1u);
    EXPECT_EQ(saved->allObjectsWithName("Fx_SmokePuff").size(), 2u);
}

}  // namespace
