#include "garage/garage_backdrop.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

#include <string_view>

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr std::string_view kArt = "Garage";
// The pieces are drawn at half size, as the houses are: 50 units of the art make a world unit.
constexpr float kArtScale = 2;

struct Piece {
    const char* sprite;
    Vec2 at;  // world position of the sprite's pivot
    const char* layer;
    int order;
    bool flip = false;
};

constexpr float kFloor = kGarageFloorTop;
// The wall stands a little behind the figure and the lift, so that the floor shows between.
constexpr float kWallBase = -9.6f;
// The lamp hangs from the ceiling beam over the lift.
constexpr float kLampTop = 10.8f;
constexpr float kLampBottom = 7.6f;

// Wall tiles and floor slabs are 10 and 20 units wide and reach 30 units either side of the
// centre, past the widest view; the walls rise past the top of the normal view and the floor
// runs below the bottom of the close-up.
constexpr Piece kPieces[] = {
    {"wall", {-25, kWallBase}, "Background", 0},
    {"wall_b", {-15, kWallBase}, "Background", 0},
    {"wall", {-5, kWallBase}, "Background", 0, true},
    {"wall", {5, kWallBase}, "Background", 0},
    {"wall", {15, kWallBase}, "Background", 0, true},
    {"wall", {25, kWallBase}, "Background", 0},
    {"door_view", {kGarageLiftX, kWallBase}, "Background", 1},
    {"door", {kGarageLiftX, kWallBase}, "Background", 2},
    {"lamp_glow", {kGarageLiftX, kLampBottom}, "Background", 3},
    {"floor", {-20, kWallBase}, "Ground", 0},
    {"floor", {0, kWallBase}, "Ground", 0, true},
    {"floor", {20, kWallBase}, "Ground", 0},
    {"tools", {-16, 1.4f}, "Decor", 0},
    {"shelf", {-20.5f, kWallBase - 0.3f}, "Decor", 1},
    {"tyres", {-25.5f, kWallBase - 0.9f}, "Decor", 2},
    {"bench", {11, kWallBase - 0.3f}, "Decor", 1},
    {"drum", {17.5f, kWallBase - 0.6f}, "Decor", 2},
    {"tyres", {23, kWallBase - 0.4f}, "Decor", 2},
    {"lamp", {kGarageLiftX, kLampTop}, "Decor", 3},
    {"lift", {kGarageLiftX, kFloor}, "Decor", 4},
    // Under the driver figure's feet.
    {"shadow", {-14, kFloor}, "Decor", 5},
};

}  // namespace

void BuildGarageBackdrop() {
    GameObject* root = GameObject::Create("GarageBackdrop");
    for (const Piece& piece : kPieces) {
        GameObject* go = GameObject::Create(piece.sprite, root);
        go->transform().SetLocalPosition({piece.at, 0});
        go->transform().SetLocalScale({kArtScale, kArtScale});
        auto* look = go->AddComponent<engine::SpriteRenderer>();
        look->SetSprite(kArt, std::string_view(piece.sprite));
        look->SetSortingLayerName(piece.layer);
        look->sortingOrder = piece.order;
        look->flipX = piece.flip;
    }
}
