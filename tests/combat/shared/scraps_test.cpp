/*
 * Checks the pool of flying debris, from its settings to the return of each piece. Init loads the
 * named settings into scrapDict and stacks inactive pieces; Spawn takes a piece, gives it the
 * shape and size asked for and lists it in activeScraps. A piece goes back to the stack after it
 * is switched off, or once its time is up and the camera no longer sees it. Because pieces are
 * reused, several tests spawn the same one repeatedly to catch leftovers of its previous use.
 */
#include "combat/combat_fixture.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace {

using Piece = PoolScrapsDynamic::ScrapDynamic;

// Builds one settings entry by hand. What the vertices mean depends on the shape: a polygon or an
// edge takes them as its points, a circle takes the first as its offset and the x of the second as
// its radius, and a box takes the first as its offset and the second as its size.
GameNode::ScrapDynamic Scrap(const char* name, std::string_view shape, std::vector<GameNode::Point2D> vertices) {
    GameNode::ScrapDynamic s;
    s.name = name;
    s.collider->colliderType = std::string(shape);
    *s.collider->vertices = std::move(vertices);
    s.sprite->collection = "Scraps";
    s.sprite->id = 1;
    return s;
}

// A piece carries all four kinds of collider at once, and its shape is decided by which of them is
// enabled.
std::vector<engine::Collider2D*> Enabled(const Piece& p) {
    std::vector<engine::Collider2D*> out;
    for (engine::Collider2D* c : {static_cast<engine::Collider2D*>(p.box), static_cast<engine::Collider2D*>(p.circle),
                                  static_cast<engine::Collider2D*>(p.edge), static_cast<engine::Collider2D*>(p.polygon)})
        if (c->enabled()) out.push_back(c);
    return out;
}

class ScrapsTest : public CombatTest {
protected:
    // Whether a piece may go home depends on what the camera sees, so a tagged main camera exists
    // before a test spawns anything.
    ScrapsTest() {
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(ScrapsTest, InitReadsTheSettingsAndStacksInactivePieces) {
    PoolScrapsDynamic::Init(50);
    PoolScrapsDynamic& pool = PoolScrapsDynamic::instance();
    EXPECT_EQ(pool.gameObject().name(), "PoolScrapsDynamic");
    EXPECT_EQ(pool.stackScraps.size(), 50u);
    EXPECT_TRUE(pool.scrapDict.contains("Scrap_Wood_01"));
    EXPECT_TRUE(pool.scrapDict.contains("Scrap_Metal_01"));
    for (const Piece* p : pool.stackScraps) EXPECT_FALSE(p->gameObject->activeSelf());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(ScrapsTest, EachPieceIsShapedByItsSettings) {
    PoolScrapsDynamic::Init(1);
    PoolScrapsDynamic& pool = PoolScrapsDynamic::instance();
    // These entries are added after Init, since Init is what fills the dictionary from the
    // settings.
    pool.scrapDict.insert_or_assign("poly", Scrap("poly", "PolygonShape", {{-1, 0}, {1, 0}, {0, 2}}));
    pool.scrapDict.insert_or_assign("circle", Scrap("circle", "CircleShape", {{0, 1}, {2.5f, 0}}));
    pool.scrapDict.insert_or_assign("edge", Scrap("edge", "EdgeShape", {{-1, 0}, {0, 1}, {1, 0}}));
    pool.scrapDict.insert_or_assign("box", Scrap("box", "BoxShape", {{0.5f, 0}, {2, 3}}));

    // The same piece comes back between spawns, so a stale collider would show.
    for (const char* name : {"poly", "circle", "edge", "box", "circle"}) {
        Piece* p = pool.Spawn(name, {0, 20, 0}, 1);
        ASSERT_NE(p, nullptr) << name;
        const auto enabled = Enabled(*p);
        // Exactly one enabled collider means that the new shape was switched on and the one of the
        // previous spawn switched off.
        ASSERT_EQ(enabled.size(), 1u) << name;
        const std::string_view n = name;
        if (n == "poly") {
            EXPECT_EQ(enabled[0], p->polygon);
            EXPECT_EQ(p->polygon->points().size(), 3u);
        } else if (n == "circle") {
            EXPECT_EQ(enabled[0], p->circle);
            // {2.5, 0} is the second vertex, and only its x counts here; the first one, {0, 1}, is
            // the offset.
            EXPECT_FLOAT_EQ(p->circle->radius(), 2.5f);
            EXPECT_EQ(p->circle->offset(), (engine::Vec2{0, 1}));
        } else if (n == "edge") {
            EXPECT_EQ(enabled[0], p->edge);
            EXPECT_EQ(p->edge->points().size(), 3u);
        } else {
            EXPECT_EQ(enabled[0], p->box);
            EXPECT_EQ(p->box->size(), (engine::Vec2{2, 3}));
            EXPECT_EQ(p->box->offset(), (engine::Vec2{0.5f, 0}));
        }
        EXPECT_EQ(p->sprite->frame(), 1);
        // The piece is switched off and given a frame to get back onto the stack. Otherwise the
        // stack would be empty, the next Spawn would make a new piece and no leftover could show.
        p->gameObject->SetActive(false);
        Frames(1);
    }
    EXPECT_EQ(pool.Spawn("no such scrap", {}, 1), nullptr);
}

// A piece off something shown at twice its drawn size is twice as big, and so is its outline;
// the same piece taken again for a small thing is small again.
TEST_F(ScrapsTest, APieceTakesTheSizeOfWhatBrokeOutlineAndAll) {
    PoolScrapsDynamic::Init(1);
    PoolScrapsDynamic& pool = PoolScrapsDynamic::instance();
    pool.scrapDict.insert_or_assign("box", Scrap("box", "BoxShape", {{0.5f, 0}, {2, 3}}));
    // The box spans x from -0.5 to 1.5 at its drawn size, -1 to 3 at twice that.
    const engine::Vec2 outsideSmall{2.5f, 20};
    // The large size comes first, so the second pass also shows that the scale is set anew and not
    // kept from the last use.
    for (const float scale : {2.0f, 1.0f}) {
        Piece* p = pool.Spawn("box", {0, 20, 0}, 1, scale);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->gameObject->transform().localScale(), (engine::Vec2{scale, scale}));
        // x = 2.5 lies within -1 to 3 but beyond 1.5, so only the doubled box may contain it.
        EXPECT_EQ(p->box->OverlapPoint(outsideSmall), scale > 1) << scale;
        // x = 1.2 is inside the box at both sizes, which rules out a collider that is missing or
        // misplaced.
        EXPECT_TRUE(p->box->OverlapPoint({1.2f, 20})) << scale;
        p->gameObject->SetActive(false);
        Frames(1);
    }
}

TEST_F(ScrapsTest, EmptyStackGrowsByOne) {
    PoolScrapsDynamic::Init(2);
    PoolScrapsDynamic& pool = PoolScrapsDynamic::instance();
    // Two pieces are stacked, so the third Spawn finds the stack empty and has to make one more.
    for (int i = 0; i < 3; ++i) ASSERT_NE(pool.Spawn("Scrap_Wood_01", {float(i) * 3, 0, 0}, 10), nullptr);
    EXPECT_EQ(pool.activeScraps.size(), 3u);
    EXPECT_TRUE(pool.stackScraps.empty());
}

TEST_F(ScrapsTest, DebrisFliesUpAndForwardAndStaysWhileOnScreen) {
    PoolScrapsDynamic::Init(4);
    PoolScrapsDynamic& pool = PoolScrapsDynamic::instance();
    const std::vector<std::string> names = {"Scrap_Wood_01", "Scrap_Metal_01", "not in the settings"};
    PoolScrapsDynamic::SpawnScrapsWithForce({0, 0, 0}, names);
    // Three names went in, but the one without settings is passed over and does not stop the
    // others.
    ASSERT_EQ(pool.activeScraps.size(), 2u);
    Frames(3);
    for (const Piece* p : pool.activeScraps) {
        EXPECT_GT(p->body->velocity().x, 0);
        EXPECT_GT(p->body->velocity().y, 0);
    }

    // Hold the pieces in view past their lifetime: they stay; once out of view they go home.
    for (Piece* p : pool.activeScraps) p->body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    for (Piece* p : pool.activeScraps) p->body->SetVelocity({});
    for (Piece* p : pool.activeScraps) p->gameObject->transform().SetPosition({0, 0, 0});
    Seconds(11);
    EXPECT_EQ(pool.activeScraps.size(), 2u);
    // Only the camera moves. The pieces' time was already up, so being out of view is the one
    // condition still lacking, and a single frame is enough to send them home.
    camera->transform().SetPosition({500, 0, 0});
    Frames(1);
    EXPECT_TRUE(pool.activeScraps.empty());
    // All four pieces are stacked again: the two that flew and the two that were never used.
    EXPECT_EQ(pool.stackScraps.size(), 4u);
}

}  // namespace
