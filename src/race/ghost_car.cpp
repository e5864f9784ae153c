#include "race/ghost_car.h"

#include "engine/core/game_object.h"
#include "game/flow/game.h"
#include "vehicle/vehicle_templates.h"

GhostCar& GhostCar::Create(std::vector<GhostSample> track, int vehicle) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::GameObject* look = engine::GameObject::Create("Look", object);
    AddVehicleLikeness(look, vehicle, {1, 1, 1, kAlpha});
    auto* ghost = object->AddComponent<GhostCar>();
    ghost->track = std::move(track);
    ghost->look_ = look;
    ghost->Place();
    return *ghost;
}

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
    engine::Transform& t = transform();
    t.SetPosition({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0});
    t.SetRotation(a.angle + (b.angle - a.angle) * f);
}
