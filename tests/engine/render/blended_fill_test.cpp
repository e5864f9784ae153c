#include "../engine_fixture.h"

#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSide = 96;

// Dust as the particle systems draw it: see-through discs, each a fan of one colour, overlapping,
// beside a fan shaded from corner to corner.
engine::DrawList Dust() {
    engine::DrawList list;
    struct Disc {
        engine::Vec2 centre;
        float radius;
        engine::Color color;
    };
    const Disc discs[] = {{{30.3f, 30.7f}, 12.4f, {0.86f, 0.74f, 0.55f, 0.53f}},
                          {{41.1f, 36.2f}, 9.8f, {0.86f, 0.74f, 0.55f, 0.2f}},
                          {{70.5f, 64.5f}, 20.0f, {0.2f, 0.4f, 0.9f, 0.75f}},
                          {{-3.0f, 90.0f}, 8.0f, {1, 1, 1, 0.5f}}};
    for (const Disc& d : discs) {
        std::vector<engine::Vec2> points{d.centre};
        std::vector<std::uint32_t> indices;
        for (int i = 0; i <= 10; ++i) {
            const float a = static_cast<float>(i) * 2 * 3.14159265f / 10;
            points.push_back(d.centre + engine::Vec2{std::cos(a), std::sin(a)} * d.radius);
            if (i > 0) indices.insert(indices.end(), {0, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
        }
        list.AddTriangles(0, {}, points.data(), nullptr, nullptr, points.size(), indices.data(), indices.size(), d.color);
    }
    const engine::Vec2 shaded[3] = {{10, 60}, {40, 90}, {5, 92}};
    const engine::Color corners[3] = {{1, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.5f}};
    const std::uint32_t one[3] = {0, 1, 2};
    list.AddTriangles(0, {}, shaded, nullptr, corners, 3, one, 3, engine::Color::White());
    return list;
}

}  // namespace

// The software renderer fills see-through triangles of one colour row by row rather than through
// SDL's triangles: the same pixels as SDL's, each blend within a rounding step or two of SDL's.
TEST_F(EngineTest, SeeThroughFlatTrianglesDrawAsSdlDrawsThem) {
    const engine::DrawList list = Dust();
    engine::OffscreenPlatform offscreen(engine(), kSide, kSide);
    offscreen.backend().Clear({0.3f, 0.3f, 0.3f, 1});
    offscreen.backend().Draw(list);
    const engine::PixelImage ours = offscreen.ReadPixels();

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 77, 77, 77, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(list.vertices().data()),
                       static_cast<int>(list.vertices().size()), list.indices().data(),
                       static_cast<int>(list.indices().size()));
    std::vector<std::uint8_t> theirs(static_cast<std::size_t>(kSide) * kSide * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, theirs.data(), kSide * 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    // The screen shows colour only; where dust overlaps dust the two ways round differently.
    int differing = 0;
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (i % 4 == 3) continue;
        differing += std::abs(static_cast<int>(theirs[i]) - static_cast<int>(ours.rgba[i])) > 4 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}
