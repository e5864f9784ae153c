// Poses the vehicle's (or the driver's) model for an upgrade or damage level: level n is the
// pose at second n of the level's clip on the model's clip player.
#pragma once

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <optional>
#include <string_view>

class Car2DAnimatorSkiner : public engine::Component {
public:
    engine::Ref<engine::Animation> SkinChanging;

    // Finds the clip player on this object or below it.
    void Init();
    // Shows `animation` at `_progress` seconds (missing clips are skipped; the ridden beast
    // has no hull damage look) and then plays the one-off effect clip `boolname`, if any.
    void ChangeProgres(int _progress, std::string_view animation, std::optional<std::string_view> boolname = std::nullopt);
};
