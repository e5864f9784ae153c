#include "race/ghost_car.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "game/flow/game.h"
#include "vehicle/vehicle_templates.h"

#include <cmath>

namespace {

constexpr float kDegrees = 57.29578f;

}  // namespace

GhostCar& GhostCar::Create(std::vector<GhostSample> track, int vehicle) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::GameObject* look = engine::GameObject::Create("Look", object);
    AddVehicleLikeness(look, vehicle, {1, 1, 1, kAlpha});
    auto* ghost = object->AddComponent<GhostCar>();
    ghost->track = std::move(track);
    ghost->rideHeight_ = RideHeight(vehicle);
    ghost->look_ = look;
    ghost->Place();
    return *ghost;
}

void GhostCar::Awake() { ground_ = engine::Physics2D::GetMask({"Ground"}); }

bool GhostCar::shown() const { return look_.IsValid() && look_->activeSelf(); }

void GhostCar::FixedUpdate() {
    if (Game::currentState() != gameState::Race) return;
    ++steps_;
    Place();
}

void GhostCar::Place() {
    const std::size_t at = static_cast<std::size_t>(steps_ / ReplayRecord::kGhostStepInterval);
    engine::GameObject* look = look_.Get();
    if (!look) return;
    if (at + 1 >= track.size()) {
        look->SetActive(false);
        return;
    }
    const float f = static_cast<float>(steps_ % ReplayRecord::kGhostStepInterval) / ReplayRecord::kGhostStepInterval;
    const GhostSample& a = track[at];
    const GhostSample& b = track[at + 1];
    const float x = a.x + (b.x - a.x) * f;
    float y = a.y + (b.y - a.y) * f;
    float angle = a.angle + (b.angle - a.angle) * f;
    // On this track's ground; over a gap as the run went.
    if (const auto below = engine::Physics2D::Raycast({x, kRayHeight}, {0, -1}, kRayLength, ground_)) {
        y = below.point.y + rideHeight_;
        angle = std::atan2(-below.normal.x, below.normal.y) * kDegrees;
    }
    engine::Transform& t = transform();
    t.SetPosition({x, y, 0});
    t.SetRotation(angle);
}
