#include "house_ads/house_video.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "services/house_ad_network.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Each shot's layers drift at their own speed (canvas units over the shot), the vehicle crosses.
constexpr float kFarDrift = 120;
constexpr float kNearDrift = 420;
constexpr float kVehicleFrom = -620;
constexpr float kVehicleTo = 620;
constexpr float kVehicleY = -190;
// Wheel turns in degrees per canvas unit travelled.
constexpr float kWheelTurn = 360.0f / (3.14159265f * 72);
// The shots take this share of the video; the logo the rest.
constexpr float kShotsShare = 0.8f;

}  // namespace

void HouseVideo::Start() {
    skipButton->onClick.Add([this] { Skip(); });
    focus->onCancel.Add([this] { Skip(); });
    skipButton->SetInteractable(false);
    UpdateSkip();
    ShowShot(0);
}

void HouseVideo::Update() {
    if (closed_) return;
    elapsed_ += engine::Engine::Get().time().unscaledDeltaTime;
    if (elapsed_ >= length) {
        Close(true);
        return;
    }
    UpdateSkip();
    progressFill->anchorMax.x = elapsed_ / length;

    const float shotLength = length * kShotsShare / static_cast<float>(kShots);
    const auto index = static_cast<std::size_t>(elapsed_ / shotLength);
    ShowShot(index);
    if (index >= kShots) return;
    const float t = (elapsed_ - shotLength * static_cast<float>(index)) / shotLength;
    Shot& shot = shots[index];
    shot.far->SetAnchoredPosition({-kFarDrift * t, shot.far->anchoredPosition().y});
    shot.near->SetAnchoredPosition({-kNearDrift * t, shot.near->anchoredPosition().y});
    const float x = kVehicleFrom + (kVehicleTo - kVehicleFrom) * t;
    // A hop over the dunes halfway across.
    const float hop = std::max(0.0f, std::sin((t - 0.4f) * 3.14159265f * 5)) * (t > 0.4f && t < 0.6f ? 40.0f : 0.0f);
    shot.vehicle->SetAnchoredPosition({x, kVehicleY + hop});
    for (engine::Transform* wheel : shot.wheels) wheel->SetLocalRotation(-(x - kVehicleFrom) * kWheelTurn);
}

void HouseVideo::OnDestroy() {
    // Taken away by a scene change before it ended: the network must not wait for it for ever.
    if (!closed_) {
        closed_ = true;
        HouseAdNetwork::Instance().VideoEnded(false);
    }
}

void HouseVideo::Skip() {
    if (closed_ || elapsed_ < skipAfter) return;
    Close(false);
}

void HouseVideo::Close(bool earned) {
    closed_ = true;
    HouseAdNetwork::Instance().VideoEnded(earned);
    engine::Engine::Get().scenes().UnloadScene(HouseAdNetwork::kVideoScene);
}

void HouseVideo::ShowShot(std::size_t shot) {
    if (shot == shownShot_) return;
    shownShot_ = shot;
    for (std::size_t i = 0; i < kShots; ++i) shots[i].root->SetActive(i == shot);
    logo->SetActive(shot >= kShots);
}

void HouseVideo::UpdateSkip() {
    const int left = static_cast<int>(std::ceil(skipAfter - elapsed_));
    const int countdown = std::max(left, 0);
    if (countdown == shownCountdown_) return;
    shownCountdown_ = countdown;
    if (countdown > 0) {
        skipLabel->SetText(std::to_string(countdown));
        return;
    }
    skipLabel->SetText(StringExtensions::Localize("AD_SKIP"));
    skipButton->SetInteractable(true);
}
