// The HUD's bar: a sliced track with a sliced fill, shown by a slider the player cannot drag.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <string>

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

struct HudBarInsets {
    float left = 6, bottom = 9, right = 9, top = 6;
};

engine::Slider* HudBar(engine::GameObject* parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size, engine::Color fill, HudBarInsets insets = {});
