#include "physics_fixture.h"

#include "engine/physics/physics_2d.h"

#include <array>

using engine::Vec2;

class QueryTest : public PhysicsTest {
protected:
    QueryTest() {
        world().layers().SetCollide(0, 0, true);
        ground_ = Ground({{-10, 0}, {0, 1}, {10, 1}}, kGround, true);
        for (float x : {0.0f, 1.0f, 2.0f}) {
            auto* pickup = engine::GameObject::Create("pickup");
            pickup->SetLayer(kPickup);
            pickup->transform().SetPosition({x, 5});
            auto* c = pickup->AddComponent<engine::CircleCollider2D>();
            c->SetRadius(0.3f);
            c->SetTrigger(true);
        }
    }
    static constexpr int kGround = 8, kPickup = 13;
    engine::GameObject* ground_ = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheGroundFromEitherSide) {
    struct Case {
        Vec2 origin, direction;
        float distance;
        engine::LayerMask mask;
        bool hits;
        float y;
    } cases[] = {
        {{5, 10}, {0, -1}, 80, engine::LayerMask::Of(kGround), true, 1.0f},   // from above
        {{5, -10}, {0, 1}, 80, engine::LayerMask::Of(kGround), true, 1.0f},   // from below a one-sided chain
        {{-5, 10}, {0, -1}, 80, engine::LayerMask::Of(kGround), true, 0.5f},  // on the slope
        {{5, 10}, {0, -1}, 5, engine::LayerMask::Of(kGround), false, 0},      // too short
        {{5, 10}, {0, -1}, 80, engine::LayerMask::Of(kPickup), false, 0},     // masked out
        {{0, 10}, {0, -1}, 80, engine::LayerMask::Everything(), true, 5.3f},  // a trigger first
    };
    for (const Case& c : cases) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(static_cast<bool>(hit), c.hits) << c.origin.x << "," << c.origin.y;
        if (!hit || !c.hits) continue;
        EXPECT_NEAR(hit.point.y, c.y, 1e-3f);
        EXPECT_NEAR(hit.distance, std::abs(c.origin.y - c.y), 1e-3f);
    }
    const auto line = engine::Physics2D::Linecast({5, 3}, {5, -3}, engine::LayerMask::Of(kGround));
    ASSERT_TRUE(line);
    EXPECT_EQ(line.collider->gameObject().name(), "ground");
}

TEST_F(QueryTest, RaycastAllAndDepthFilter) {
    std::vector<engine::RaycastHit2D> hits;
    engine::Physics2D::RaycastAll({0, 10}, {0, -1}, 80, engine::LayerMask::Everything(), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "pickup") << "nearest first";
    EXPECT_EQ(hits[1].collider->gameObject().name(), "ground");

    ground_->transform().SetPosition({0, 0, 5});
    engine::QueryFilter nearPlane{engine::LayerMask::Of(kGround), -1, 1};
    EXPECT_FALSE(world().Raycast({5, 10}, {0, -1}, 80, nearPlane)) << "the ground lies outside the depth range";
}

TEST_F(QueryTest, OverlapCircleIntoTheCallersBuffer) {
    std::array<engine::Collider2D*, 2> small{};
    EXPECT_EQ(engine::Physics2D::OverlapCircleNonAlloc({1, 5}, 2, small, engine::LayerMask::Of(kPickup)), 2);
    EXPECT_NE(small[0], small[1]);

    std::array<engine::Collider2D*, 8> large{};
    struct Case {
        Vec2 at;
        float radius;
        engine::LayerMask mask;
        int found;
    } cases[] = {
        {{1, 5}, 2, engine::LayerMask::Of(kPickup), 3},
        {{1, 5}, 0.5f, engine::LayerMask::Of(kPickup), 1},
        {{1, 5}, 2, engine::LayerMask::Of(kGround), 0},
        {{1, 1}, 0.5f, engine::LayerMask::Of(kGround), 1},
        {{30, 5}, 2, engine::LayerMask::Everything(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Physics2D::OverlapCircleNonAlloc(c.at, c.radius, large, c.mask), c.found)
            << c.at.x << "," << c.at.y << " r " << c.radius;
        EXPECT_EQ(engine::Physics2D::OverlapCircle(c.at, c.radius, c.mask) != nullptr, c.found > 0);
    }
    std::vector<engine::Collider2D*> all;
    engine::Physics2D::OverlapCircleAll({1, 5}, 2, engine::LayerMask::Everything(), all);
    EXPECT_EQ(all.size(), 3u);
}
