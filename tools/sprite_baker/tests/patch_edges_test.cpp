#include "patch_edges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kClear = 0;

// A small atlas with one 3x2 patch whose every pixel is distinct, so a copy from the wrong pixel shows.
struct PatchAtlas {
    int width, height;
    sprite_baker::PixelRect patch;
    std::vector<std::uint32_t> pixels;

    PatchAtlas(int w, int h, sprite_baker::PixelRect r) : width(w), height(h), patch(r), pixels(w * h, kClear) {
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) At(r.x + x, r.y + y) = 0xff000000u | (100 + y * 10 + x);
    }
    std::uint32_t& At(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t Patch(int x, int y) { return At(patch.x + x, patch.y + y); }
};

TEST(PatchEdges, PaddingCarriesTheNearestEdgePixel) {
    PatchAtlas atlas(9, 8, {3, 3, 3, 2});
    const std::vector<std::uint32_t> patchBefore = {atlas.Patch(0, 0), atlas.Patch(2, 1)};
    sprite_baker::ExtrudePatchEdges(atlas.pixels.data(), atlas.width, atlas.width, atlas.height, atlas.patch, 2);

    EXPECT_EQ(atlas.Patch(0, 0), patchBefore[0]);
    EXPECT_EQ(atlas.Patch(2, 1), patchBefore[1]);
    for (int y = 1; y <= 2; ++y) {
        EXPECT_EQ(atlas.At(4, y), atlas.Patch(1, 0)) << "above, row " << y;
        EXPECT_EQ(atlas.At(1, y), atlas.Patch(0, 0)) << "top-left corner, row " << y;
        EXPECT_EQ(atlas.At(7, y), atlas.Patch(2, 0)) << "top-right corner, row " << y;
    }
    for (int y = 5; y <= 6; ++y) {
        EXPECT_EQ(atlas.At(5, y), atlas.Patch(2, 1)) << "below, row " << y;
        EXPECT_EQ(atlas.At(2, y), atlas.Patch(0, 1)) << "bottom-left corner, row " << y;
    }
    for (int x : {1, 2}) EXPECT_EQ(atlas.At(x, 4), atlas.Patch(0, 1)) << "left, column " << x;
    for (int x : {6, 7}) EXPECT_EQ(atlas.At(x, 3), atlas.Patch(2, 0)) << "right, column " << x;
    // Beyond the border nothing is touched: the neighbours' share of the padding stays theirs.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(atlas.At(0, i), kClear);
        EXPECT_EQ(atlas.At(8, i), kClear);
        EXPECT_EQ(atlas.At(i, 0), kClear);
        EXPECT_EQ(atlas.At(i, 7), kClear);
    }
}

TEST(PatchEdges, StopsAtTheAtlasEdgeAndAtZeroBorder) {
    struct Case {
        sprite_baker::PixelRect patch;
        int border;
        int touched;  // pixels outside the patch that change
    };
    const Case cases[] = {
        {{0, 0, 3, 2}, 2, 5 * 4 - 6},  // top-left corner of the atlas: only right and below
        {{3, 3, 3, 2}, 0, 0},
        {{3, 3, 3, 2}, 1, 4 * 3 - 6},  // cut off on the right and below
    };
    for (const Case& c : cases) {
        PatchAtlas atlas(6, 5, c.patch);
        const std::vector<std::uint32_t> before = atlas.pixels;
        sprite_baker::ExtrudePatchEdges(atlas.pixels.data(), atlas.width, atlas.width, atlas.height, c.patch,
                                        c.border);
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != atlas.pixels[i];
        EXPECT_EQ(changed, c.touched) << "patch at " << c.patch.x << "," << c.patch.y << " border " << c.border;
    }
}

}  // namespace
