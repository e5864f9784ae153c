/*
 * Checks the shadows that objects cast on the ground, which are borrowed from ShadowPool. While an
 * object is active its Shadow holds one pooled shadow object and each frame places, turns, fades
 * and scales it to suit the ground below. The shadow returns to the stack when it is hidden by
 * force or its object is switched off. If the object is too narrow or has no ground below, the
 * shadow is kept but made inactive.
 */
#include "combat/combat_fixture.h"
#include "combat/shared/shadow.h"
#include "combat/shared/shadow_pool.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace {

class ShadowTest : public CombatTest {
protected:
    // An object `width` units wide (a one-unit sprite stretched) carrying a shadow.
    Shadow* Caster(engine::Vec2 at, float width) {
        auto* go = engine::GameObject::Create("caster");
        go->transform().SetPosition({at.x, at.y});
        auto* look = engine::GameObject::Create("look", go);
        look->transform().SetLocalScale({width, 1});
        look->AddComponent<engine::SpriteRenderer>()->SetSprite("Scraps", std::string_view("scrap_00_wood_plank"));
        return go->AddComponent<Shadow>();
    }
    // Gives null while the object holds no shadow, which differs from holding one that is
    // inactive.
    static engine::GameObject* ShadowOf(const Shadow& s) { return s.transformShadow.Get(); }
};

TEST_F(ShadowTest, ShadowLiesOnTheGroundUnderItsObjectAndFadesWithHeight) {
    struct Case {
        const char* what;
        engine::Vec2 from, to;  // the ground line
        float height;
        float y, angle, opacity, scale;
    };
    // All objects here are 2 wide, and in each row the scale is 1 plus the opacity, so at a height
    // of 15 an opacity of 0.6 goes with a scale of 1.6. Angles run from 0 to 360, hence 315 for a
    // downhill slope of -45 degrees. Both slopes pass through the origin, so y is 0 for them as
    // well.
    const Case cases[] = {
        {"flat, low", {-20, 0}, {20, 0}, 3, 0, 0, 1, 2},
        {"flat, 15 up", {-20, 0}, {20, 0}, 15, 0, 0, 0.6f, 1.6f},
        {"flat, 40 up", {-20, 0}, {20, 0}, 40, 0, 0, 0, 1},
        {"uphill", {-20, -20}, {20, 20}, 5, 0, 45, 1, 2},
        {"downhill", {-20, 20}, {20, -20}, 5, 0, 315, 1, 2},
    };
    ShadowPool::Init(4);
    for (const Case& c : cases) {
        auto* ground = Ground({c.from, c.to});
        Shadow* shadow = Caster({0, c.height}, 2);
        Frames(2);
        engine::GameObject* s = ShadowOf(*shadow);
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_NEAR(shadow->size, 2, 1e-4) << c.what;
        EXPECT_TRUE(s->activeSelf()) << c.what;
        EXPECT_NEAR(s->transform().position().x, 0, 1e-3) << c.what;
        EXPECT_NEAR(s->transform().position().y, c.y, 1e-3) << c.what;
        EXPECT_NEAR(s->transform().rotation(), c.angle, 1e-2) << c.what;
        EXPECT_NEAR(shadow->shadowSprite->color().a, c.opacity, 1e-3) << c.what;
        EXPECT_NEAR(s->transform().localScale().x, c.scale, 1e-3) << c.what;
        // Object and ground are both removed, and a frame passes, so that the next case does not
        // find the old ground below it.
        engine::Destroy(&shadow->gameObject());
        engine::Destroy(ground);
        Frames(1);
    }
}

TEST_F(ShadowTest, ShadowFollowsItsObjectAndGoesBackToThePool) {
    ShadowPool::Init(2);
    Ground({{-50, 0}, {50, 0}});
    Shadow* shadow = Caster({0, 2}, 2);
    Frames(1);
    // One of the two pooled shadows is in use. The counts further down return to 2 each time the
    // object gives its shadow up.
    EXPECT_EQ(ShadowPool::current()->stack.size(), 1u);
    shadow->transform().SetPosition({12, 4, 0});
    Frames(1);
    EXPECT_NEAR(ShadowOf(*shadow)->transform().position().x, 12, 1e-4);

    shadow->ForceHideShadow();
    EXPECT_EQ(ShadowOf(*shadow), nullptr);
    EXPECT_EQ(ShadowPool::current()->stack.size(), 2u);
    shadow->ForceShowShadow();
    EXPECT_NE(ShadowOf(*shadow), nullptr);

    // Switching the object off hands the shadow back without a call to ForceHideShadow, and also
    // clears the measured width.
    shadow->gameObject().SetActive(false);
    EXPECT_EQ(shadow->size, 0);
    EXPECT_EQ(ShadowPool::current()->stack.size(), 2u);
}

TEST_F(ShadowTest, NoShadowForNarrowObjectsOrOverAGap) {
    ShadowPool::Init(2);
    Ground({{-50, 0}, {0, 0}});  // ends under the object's centre
    Shadow* overGap = Caster({0, 2}, 2);
    // This object stands over solid ground at x = -10, so only its width of 0.5 can keep the
    // shadow from showing.
    Shadow* narrow = Caster({-10, 2}, 0.5f);
    Frames(2);
    // The shadow is still held here, only inactive, so it can be shown again without another trip
    // to the pool.
    EXPECT_FALSE(ShadowOf(*overGap)->activeSelf());
    EXPECT_FALSE(ShadowOf(*narrow)->activeSelf());

    // Once there is ground below, the same object shows its shadow after a frame.
    overGap->transform().SetPosition({-10, 2, 0});
    Frames(1);
    EXPECT_TRUE(ShadowOf(*overGap)->activeSelf());
}

TEST_F(ShadowTest, ShadowWaitsForThePoolAndPoolGrowsByOne) {
    Ground({{-50, 0}, {50, 0}});
    Shadow* early = Caster({0, 2}, 2);
    // Without a pool the object simply has no shadow yet; it keeps asking, so a pool created later
    // still serves it.
    Frames(1);
    EXPECT_EQ(ShadowOf(*early), nullptr);
    EXPECT_EQ(ShadowPool::Pop(), nullptr);  // no pool yet

    // The pool starts with nothing in it, so the waiting object's request must make a new shadow.
    // That shadow goes straight into use, which is why the stack is still empty at the end.
    ShadowPool::Init(0);
    Frames(1);
    ASSERT_NE(ShadowOf(*early), nullptr);
    EXPECT_TRUE(ShadowOf(*early)->activeSelf());
    EXPECT_TRUE(ShadowPool::current()->stack.empty());
}

}  // namespace
