// The interface's own colours, shared by every screen: the ink of texts and outlines and the
// cream of panels, as the art's rule book names them.
#pragma once

#include "engine/core/color.h"

inline constexpr engine::Color kInk{0.23f, 0.14f, 0.08f, 1};
inline constexpr engine::Color kCream{1.0f, 0.96f, 0.86f, 1};
