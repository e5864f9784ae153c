// The house network's banner: a thin strip along the top or bottom edge with the same promotion
// as its video, a vehicle crossing the dunes under the call to upgrade it. It takes no presses,
// stays over every screen until it is hidden, and survives scene loads as an outside banner does.
#pragma once

#include "engine/core/component.h"
#include "services/ad_network.h"

#include <optional>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class HouseBanner : public engine::Component {
public:
    static constexpr const char* kObjectName = "HouseBannerCanvas";
    // Canvas units on the 1280x720 reference screen: clear of the windows' rims.
    static constexpr float kHeight = 40;

    // Filled by the builder.
    engine::RectTransform* strip = nullptr;
    engine::RectTransform* vehicle = nullptr;
    engine::Transform* wheels[2] = {};

    void Place(BannerPosition position);
    void Update() override;

private:
    float x_ = 0;
};

// Shows the strip at `position`, or hides it with nothing.
void ShowHouseBanner(std::optional<BannerPosition> position);
