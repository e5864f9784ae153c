// The background strips lie side by side as a layer lays them, each drawing beside its variant
// and beside itself where the layer's copy follows: the skyline they make has no needle-thin
// sliver standing up out of it where two drawings meet (props such as masts may stand anywhere).
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "level/parallax_locations.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// At this size a pixel is 4 units of the drawing's 1000: a sliver is at most 3 pixels wide
// and stands more than 10 above the skyline on both its sides.
constexpr int kWidth = 1000, kHeight = 120;
constexpr int kSliverWidth = 3, kSliverHeight = 10;
// How far from a seam, in pixels, a sliver is looked for.
constexpr int kSeamReach = 12;

class ParallaxStripsTest : public EngineTest {};

// The first row from the top that is drawn, per column; kHeight where nothing is.
std::vector<int> Skyline(const engine::PixelImage& pixels) {
    std::vector<int> top(pixels.width, kHeight);
    for (int x = 0; x < pixels.width; ++x)
        for (int y = 0; y < pixels.height; ++y)
            if (pixels.At(x, y) != engine::Color::Black()) {
                top[x] = y;
                break;
            }
    return top;
}

// The columns near a seam where a run of at most kSliverWidth stands out above both its neighbours.
std::vector<int> Slivers(const std::vector<int>& top, const std::vector<int>& seams) {
    std::vector<int> found;
    const int n = static_cast<int>(top.size());
    for (int a = 1; a < n - 1; ++a) {
        const bool near = std::any_of(seams.begin(), seams.end(), [a](int s) { return std::abs(a - s) <= kSeamReach; });
        if (!near) continue;
        for (int b = a; b < std::min(n - 1, a + kSliverWidth); ++b) {
            const int highest = *std::min_element(top.begin() + a, top.begin() + b + 1);
            if (highest + kSliverHeight < top[a - 1] && highest + kSliverHeight < top[b + 1]) {
                found.push_back(a);
                break;
            }
        }
    }
    return found;
}

TEST_F(ParallaxStripsTest, NoSliverStandsOutOfAnyStrip) {
    engine::OffscreenPlatform offscreen(engine(), kWidth, kHeight);
    engine().AddSystem(&offscreen);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::Black();
    for (int number = 1; number <= kLocationCount; ++number) {
        for (const LocationLayer& layer : LookOf(number).layers) {
            if (layer.pieces.size() != 6) continue;  // the strips: a drawing, its variant, the drawing
            const engine::SpriteCollection* collection =
                engine::Engine::Get().render().spriteCollections().Find(layer.collection);
            ASSERT_NE(collection, nullptr) << layer.collection;
            const engine::Sprite* first = collection->Get(collection->IndexOf(layer.pieces[0].sprite));
            ASSERT_NE(first, nullptr) << layer.collection << " " << layer.pieces[0].sprite;
            const engine::Vec2 size = first->size;
            // The drawing, its variant, the drawing, and the drawing again where the copy begins.
            const char* order[] = {layer.pieces[0].sprite, layer.pieces[2].sprite, layer.pieces[0].sprite,
                                   layer.pieces[0].sprite};
            std::vector<engine::GameObject*> drawn;
            for (int i = 0; i < 4; ++i) {
                engine::GameObject* piece = engine::GameObject::Create(order[i]);
                piece->transform().SetPosition({size.x * static_cast<float>(i), 0, 0});
                piece->AddComponent<engine::SpriteRenderer>()->SetSprite(layer.collection, std::string_view(order[i]));
                drawn.push_back(piece);
            }
            camera->transform().SetPosition({size.x * 1.5f, size.y / 2, -10});
            camera->orthographicSize = size.y / 2;
            Frames(1);
            std::vector<int> seams;
            const float left = camera->transform().position().x - camera->halfWidth();
            for (int i = 0; i < 3; ++i)
                seams.push_back(static_cast<int>((size.x * (static_cast<float>(i) + 0.5f) - left) /
                                                 (2 * camera->halfWidth()) * kWidth));
            const std::vector<int> slivers = Slivers(Skyline(offscreen.ReadPixels()), seams);
            EXPECT_TRUE(slivers.empty()) << layer.collection << " " << layer.name << ": a sliver at pixel "
                                         << (slivers.empty() ? -1 : slivers.front()) << " of " << kWidth;
            for (engine::GameObject* piece : drawn) engine::Destroy(piece);
            Frames(1);
        }
    }
    engine().RemoveSystem(&offscreen);
}

}  // namespace
