#include "engine/render/affine.h"
#include "engine/render/draw_list.h"
#include "engine/render/quad_blit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Affine2;
using engine::Vec2;

// A 2x1 sprite laid down the way sprite renderers do, through a camera that flips y.
engine::DrawList SpriteQuad(const Affine2& object) {
    const Vec2 corners[4] = {{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}};
    const Vec2 uvs[4] = {{0.25f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.5f}, {0.25f, 0.5f}};
    const Affine2 camera{20, 0, 0, -20, 100, 50};
    engine::DrawList list;
    list.AddQuad(1, camera * object, corners, uvs, engine::Color::White());
    return list;
}

// Where the blit puts a texture point: mirror in the image, turn clockwise about the centre.
Vec2 Place(const engine::QuadBlit& b, float u, float v) {
    float s = (u - b.u0) / (b.u1 - b.u0), t = (v - b.v0) / (b.v1 - b.v0);
    if (b.flipX) s = 1 - s;
    if (b.flipY) t = 1 - t;
    return b.centre + engine::Rotate({(s - 0.5f) * b.width, (t - 0.5f) * b.height}, b.degrees);
}

TEST(QuadBlitTest, BlitPutsEveryCornerWhereTheQuadHasIt) {
    struct Case {
        const char* name;
        float degrees;
        Vec2 scale;
        float expectDegrees;
        bool flipX, flipY;
    };
    // The camera flips y, so a turn of d in the world is -d on screen.
    const Case cases[] = {
        {"upright", 0, {1, 1}, 0, false, false},
        {"mirrored", 0, {-1, 1}, 0, true, false},
        {"upside down", 0, {1, -1}, 0, false, true},
        {"half turn", 180, {1, 1}, 0, true, true},
        {"turned", 30, {1.5f, 1}, -30, false, false},
        {"quarter turn", 90, {1, 1}, 90, true, true},
        {"mirrored and turned", 150, {-1, 1}, 30, false, true},
        {"far round", 200, {1, 2}, -20, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::DrawList list = SpriteQuad(Affine2::TRS({0.5f, 0.25f}, c.degrees, c.scale));
        engine::QuadBlit blit;
        ASSERT_TRUE(engine::FitQuadBlit(list.vertices().data(), blit));
        EXPECT_NEAR(blit.degrees, c.expectDegrees, 1e-3f);
        EXPECT_EQ(blit.flipX, c.flipX);
        EXPECT_EQ(blit.flipY, c.flipY);
        EXPECT_FLOAT_EQ(blit.u0, 0.25f);
        EXPECT_FLOAT_EQ(blit.v1, 0.75f);
        for (const engine::Vertex& v : list.vertices()) {
            const Vec2 placed = Place(blit, v.u, v.v);
            EXPECT_NEAR(placed.x, v.x, 1e-3f);
            EXPECT_NEAR(placed.y, v.y, 1e-3f);
        }
    }
}

TEST(QuadBlitTest, ShearedOrTurnedTextureIsNoBlit) {
    engine::QuadBlit blit;
    // A turned child under a squashed parent is a parallelogram.
    const Affine2 sheared = Affine2::Scale({2, 1}) * Affine2::Rotate(30);
    EXPECT_FALSE(engine::FitQuadBlit(SpriteQuad(sheared).vertices().data(), blit));

    engine::DrawList list;
    const Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Vec2 turnedUvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    list.AddQuad(1, Affine2{}, corners, turnedUvs, engine::Color::White());
    EXPECT_FALSE(engine::FitQuadBlit(list.vertices().data(), blit));

    const Vec2 flat[4] = {{0, 0}, {10, 0}, {10, 0}, {0, 0}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(1, Affine2{}, flat, uvs, engine::Color::White());
    EXPECT_FALSE(engine::FitQuadBlit(list.vertices().data() + 4, blit));
}

}  // namespace
