// Where the road is at a point: the ground above it if the point has sunk below the road,
// otherwise the ground below it.
#pragma once

#include "engine/core/vector.h"
#include "engine/physics/physics_types.h"

// The height of the `ground` found within `reach` above or below `from`; 0 when there is none.
float GroundHeightAt(engine::Vec2 from, float reach, engine::LayerMask ground);
