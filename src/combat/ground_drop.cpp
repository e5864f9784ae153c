#include "combat/ground_drop.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"

#include <algorithm>

void GroundDrop::Awake() { ground_ = engine::Physics2D::GetMask({"Ground"}); }

void GroundDrop::Update() {
    if (landed_) return;
    const engine::Vec3 p = transform().position();
    const auto ground = engine::Physics2D::Raycast(p.xy(), {0, -1}, kReach, ground_);
    if (!ground) {
        landed_ = true;
        return;
    }
    const float rest = ground.point.y + hover;
    const float y = std::max(rest, p.y - kFallSpeed * engine::GameTime().deltaTime);
    landed_ = y <= rest;
    transform().SetPosition({p.x, y, p.z});
}
