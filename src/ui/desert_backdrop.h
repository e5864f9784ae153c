// The plain screens' ground: a camera and the desert every start-up screen and the menu stand on.
#pragma once

#include "engine/core/color.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

inline constexpr engine::Color kSand{0.98f, 0.85f, 0.60f, 1};
inline constexpr engine::Color kDusk{0.93f, 0.55f, 0.28f, 1};
inline constexpr engine::Color kPlayGreen{0.30f, 0.69f, 0.24f, 1};

// The "Main Camera" of a screen with nothing but interface on it.
void CreateScreenCamera(engine::Color background);
// Sand below, a dusk band on the horizon, stretched over `canvas`; returns the sand.
engine::GameObject* CreateDesertBackdrop(engine::Canvas* canvas);
