#include "../engine_fixture.h"

#include "engine/platform/platform.h"
#include "engine/render/render_world.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// A 16x16 red picture, made through the offscreen surface so that no image library is needed here.
std::filesystem::path RedPng(engine::Engine& engine) {
    const auto file = std::filesystem::temp_directory_path() / "dustrun-window-geometry-red.png";
    engine::OffscreenPlatform offscreen(engine, 16, 16);
    offscreen.backend().Clear({1, 0, 0, 1});
    offscreen.ReadPixels();  // flushes the clear into the surface
    EXPECT_TRUE(offscreen.SavePng(file));
    return file;
}

// A quad, or the same rectangle as a two-triangle mesh, which no renderer draws as a blit.
void AddRect(engine::DrawList& list, engine::TextureId texture, float x0, float x1, float height, float uvMax,
             engine::Color color, bool mesh) {
    const engine::Vec2 corners[4] = {{x0, height}, {x1, height}, {x1, 0}, {x0, 0}};
    const engine::Vec2 uvs[4] = {{0, uvMax}, {uvMax, uvMax}, {uvMax, 0}, {0, 0}};
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    if (mesh)
        list.AddTriangles(texture, {}, corners, uvs, nullptr, 4, indices, 6, color);
    else
        list.AddQuad(texture, {}, corners, uvs, color);
}

}  // namespace

// The window's renderer is the GPU one wherever the desktop offers it (llvmpipe under Xvfb). A flat strip
// carrying tiling uvs, like the ground's, must not cost the sprites drawn after it in the same frame.
TEST_F(EngineTest, WindowDrawsTexturesBesideUntexturedGeometryWithTilingUvs) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    const auto png = RedPng(engine());

    engine::WindowOptions options;
    options.width = 64;
    options.height = 32;
    options.vsync = false;
    std::unique_ptr<engine::EngineSystem> window = engine::CreateWindowPlatform(engine(), options);
    if (!window) GTEST_SKIP() << "no window";
    engine::RenderBackend& backend = *engine().render().backend();
    const engine::TextureId red = backend.LoadTexture(png);
    ASSERT_NE(red, 0u);
    std::filesystem::remove(png);

    const float w = static_cast<float>(backend.outputWidth()), h = static_cast<float>(backend.outputHeight());
    engine::DrawList list;
    AddRect(list, 0, 0, w / 3, h, 10, {0, 1, 0, 1}, true);             // flat green, uvs up to 10
    AddRect(list, red, w / 3, 2 * w / 3, h, 1, {1, 1, 1, 1}, false);   // the picture as a sprite
    AddRect(list, red, 2 * w / 3, w, h, 3, {1, 1, 1, 1}, true);        // a mesh with its own uvs past the edge
    backend.Clear({0, 0, 1, 1});
    backend.Draw(list);
    const engine::PixelImage image = backend.ReadPixels();

    struct Probe {
        float x;
        engine::Color expected;
    };
    for (const Probe& p : {Probe{1 / 6.0f, {0, 1, 0, 1}}, Probe{0.5f, {1, 0, 0, 1}}, Probe{5 / 6.0f, {1, 0, 0, 1}}}) {
        const engine::Color got = image.At(static_cast<int>(p.x * image.width), image.height / 2);
        EXPECT_NEAR(got.r, p.expected.r, 0.02f) << "at " << p.x;
        EXPECT_NEAR(got.g, p.expected.g, 0.02f) << "at " << p.x;
        EXPECT_NEAR(got.b, p.expected.b, 0.02f) << "at " << p.x;
    }
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "cannot draw"));
}
