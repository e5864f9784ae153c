// Colour blends the way 8-bit colours blend: each channel rounded to a whole 1/255 step
// (nearest, ties to even), interpolated, and truncated back to a whole step.
#pragma once

#include "engine/core/color.h"

engine::Color BlendInSteps(engine::Color from, engine::Color to, float t);
// A frame's move of a colour chasing `to` by the factor t, in the same steps, but at least one
// step while it is not there: truncated, a small factor would leave it stuck short of `to`.
engine::Color ChaseInSteps(engine::Color from, engine::Color to, float t);
