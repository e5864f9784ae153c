/*
 * Keeps at most one banner canvas on screen and drives a vehicle along it. ShowHouseBanner finds
 * the canvas by its object name, builds it when there is none, then places it, so that name is the
 * only record that a banner exists. The builder fills the component's pointers before anything is
 * placed, and the per-frame movement relies on them.
 */
#include "house_ads/house_banner.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "house_ads/still_picture.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

// Over every screen, window and the race's loading overlay; under the house video.
constexpr int kSortingOrder = 105;
// The vehicle's crossing, in strip units per real second, and its way from edge to edge.
constexpr float kSpeed = 160;
// At 160 units a second one crossing takes about 9.4 seconds.
constexpr float kTravel = 1500;
constexpr float kWheelSize = 22;
// Degrees per unit travelled: the rim of a 22-unit wheel is about 69.1 units long, which gives
// about 5.2 degrees.
constexpr float kWheelTurn = 360.0f / (3.14159265f * kWheelSize);

HouseBanner& Build() {
    engine::Canvas* canvas = engine::CreateCanvas(HouseBanner::kObjectName, {1280, 720}, kSortingOrder);
    GameObject* root = &canvas->gameObject();
    auto* banner = root->AddComponent<HouseBanner>();
    GameObject* strip = engine::CreateRect(root, "Strip");
    banner->strip = &engine::RectOf(*strip);
    engine::RectOf(Still(strip, "Sky", "Parallax_Desert", "a_sky", kCentre, {}, {})->gameObject()).Stretch();
    engine::RectOf(Still(strip, "Dunes", "Parallax_Desert", "e_dunes", kCentre, {}, {})->gameObject()).Stretch(0, 0, 0, 14);

    GameObject* vehicle = engine::CreateRect(strip, "Vehicle", {0, 0.5f}, {}, {84, 40});
    banner->vehicle = &engine::RectOf(*vehicle);
    Still(vehicle, "Hull", "Vehicles", "hull_buggy", kCentre, {0, 6}, {84, 28})->preserveAspect = true;
    constexpr Vec2 kWheels[2] = {{-26, -8}, {27, -8}};
    for (int w = 0; w < 2; ++w)
        banner->wheels[w] = &Still(vehicle, "Wheel" + std::to_string(w + 1), "Vehicles", "wheel", kCentre, kWheels[w],
                                   {kWheelSize, kWheelSize})
                                 ->gameObject()
                                 .transform();

    engine::Image* tag = Card(strip, "AdTag", {}, {54, 30}, {1, 1, 1, 0.9f});
    tag->raycastTarget = false;
    // Card centres the tag on the strip; this moves it to the left end.
    engine::RectOf(tag->gameObject()).Place({0, 0.5f}, {36, 0}, {54, 30});
    Label(&tag->gameObject(), "Text", "AD", 18, {}, {48, 26});
    engine::Text* call = Label(strip, "Call", StringExtensions::Localize("AD_PROMO_CALL"), 24, {0, 2}, {760, 34});
    call->raycastTarget = false;
    DontDestroyOnLoad(root);
    return *banner;
}

}  // namespace

// Anchors and pivot share the same edge value, so the strip grows inwards from its edge: down from
// the top with 1, up from the bottom with 0. The anchors span the full width, so a width delta of
// 0 means exactly as wide as the canvas.
void HouseBanner::Place(BannerPosition position) {
    const float edge = position == BannerPosition::Top ? 1.0f : 0.0f;
    strip->anchorMin = {0, edge};
    strip->anchorMax = {1, edge};
    strip->pivot = {0.5f, edge};
    strip->sizeDelta = {0, kHeight};
    strip->SetAnchoredPosition({});
}

void HouseBanner::Update() {
    x_ += kSpeed * engine::Engine::Get().time().unscaledDeltaTime;
    if (x_ > kTravel) x_ = 0;
    // Starts 60 units left of the strip and reaches 1440 before the jump back, beyond the right
    // end of a 1280-unit strip.
    vehicle->SetAnchoredPosition({x_ - 60, 0});
    for (engine::Transform* wheel : wheels)
        if (wheel) wheel->SetLocalRotation(-x_ * kWheelTurn);
}

void ShowHouseBanner(std::optional<BannerPosition> position) {
    GameObject* shown = engine::Find(HouseBanner::kObjectName);
    if (!position) {
        if (shown) engine::Destroy(shown);
        return;
    }
    HouseBanner& banner = shown ? *shown->GetComponent<HouseBanner>() : Build();
    // Runs for a banner already up as well, so a second call moves the strip without restarting
    // the crossing.
    banner.Place(*position);
}
