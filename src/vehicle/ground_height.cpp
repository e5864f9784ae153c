#include "vehicle/ground_height.h"

#include "engine/physics/physics_2d.h"

float GroundHeightAt(engine::Vec2 from, float reach, engine::LayerMask ground) {
    if (auto up = engine::Physics2D::Raycast(from, {0, 1}, reach, ground)) return up.point.y;
    if (auto down = engine::Physics2D::Raycast(from, {0, -1}, reach, ground)) return down.point.y;
    return 0;
}
