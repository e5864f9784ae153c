#include "../engine_fixture.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"

#include <filesystem>

namespace {

void ExpectColor(const engine::PixelImage& image, int x, int y, engine::Color c) {
    const engine::Color got = image.At(x, y);
    EXPECT_NEAR(got.r, c.r, 0.02f) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, c.g, 0.02f) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, c.b, 0.02f) << "at " << x << "," << y;
}

engine::MeshRenderer* Square(const char* name, engine::Vec2 at, float half, engine::Color color, int order) {
    auto* object = engine::GameObject::Create(name);
    object->transform().SetPosition({at.x, at.y, 0});
    auto* mesh = object->AddComponent<engine::MeshRenderer>();
    mesh->mesh.vertices = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    mesh->mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh->SetColor(color);
    mesh->sortingOrder = order;
    return mesh;
}

// 64x32 pixels; the camera shows 4 units of height, so one unit is 8 pixels, the centre at (32, 16).
TEST_F(EngineTest, OffscreenFrameHasTheSceneColoursAtKnownPixels) {
    engine::OffscreenPlatform offscreen(engine(), 64, 32);
    engine().AddSystem(&offscreen);
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = {0, 0, 1, 1};
    Square("red", {0, 0}, 1, {1, 0, 0, 1}, 0);           // pixels 24..40 x 8..24
    Square("green", {1, 0}, 0.5f, {0, 1, 0, 1}, 1);      // over the red's right half
    Square("half", {-3, 1}, 0.5f, {1, 1, 1, 0.5f}, 0);   // a translucent square top-left
    engine::Canvas* canvas = engine::CreateCanvas("Canvas", {64, 32});
    engine::CreateImage(&canvas->gameObject(), "bar", "", "", {0, 0}, {4, 2}, {8, 4}, {1, 1, 0, 1});  // bottom-left corner
    Frames(1);

    const engine::PixelImage image = offscreen.ReadPixels();
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    ExpectColor(image, 2, 2, {0, 0, 1, 1});
    ExpectColor(image, 28, 16, {1, 0, 0, 1});
    ExpectColor(image, 38, 16, {0, 1, 0, 1});
    ExpectColor(image, 8, 8, {0.5f, 0.5f, 1, 1});
    ExpectColor(image, 3, 30, {1, 1, 0, 1});

    const auto file = std::filesystem::temp_directory_path() / "dustrun-offscreen-test.png";
    EXPECT_TRUE(offscreen.SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    if (!::testing::Test::HasFailure()) std::filesystem::remove(file);
    engine().RemoveSystem(&offscreen);
}

}  // namespace
