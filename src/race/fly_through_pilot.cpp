#include "race/fly_through_pilot.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "race/race_logic.h"
#include "vehicle/car_controller.h"

#include <algorithm>

namespace {

constexpr float kLookAhead = 10;
constexpr float kRayStart = 80;
constexpr float kRayLength = 200;
// Metres of height error that turn the pointer fully up or down.
constexpr float kSteerRange = 16;

}  // namespace

void FlyThroughPilot::Awake() { ground_ = engine::Physics2D::GetMask({"Ground"}); }

void FlyThroughPilot::Update() {
    RaceLogic* race = RaceLogic::instance();
    // A race with a car has its own bot.
    if (!race || race->car) return;
    engine::GameObject* target = race->carTransform.Get();
    if (!target) return;
    const engine::Vec3 p = target->transform().position();
    float vertical = 0.5f;
    if (auto hit = engine::Physics2D::Raycast({p.x + kLookAhead, p.y + kRayStart}, {0, -1}, kRayLength, ground_))
        vertical = 0.5f + std::clamp((hit.point.y + height - p.y) / kSteerRange, -0.45f, 0.45f);
    engine::Engine& engine = engine::Engine::Get();
    const engine::Application& app = engine.application();
    engine.input().SetMousePosition(
        {forward * static_cast<float>(app.screenWidth), vertical * static_cast<float>(app.screenHeight)});
    engine.input().SetMouseButton(0, true);
}
