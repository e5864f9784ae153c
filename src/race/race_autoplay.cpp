#include "race/race_autoplay.h"

#include "combat/player_controller.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/game.h"
#include "race/gui_logic.h"
#include "race/race_logic.h"
#include "race/tutorial_gui.h"
#include "vehicle/car_controller.h"

#include <algorithm>

namespace {

using engine::Key;

constexpr float kRayHeight = 40;
constexpr float kRayLength = 120;

engine::GameObject* Driver() {
    RaceLogic* race = RaceLogic::instance();
    return race ? race->Driver() : nullptr;
}

float Speed() {
    RaceLogic* race = RaceLogic::instance();
    if (!race) return 0;
    if (CarController* car = race->car.Get(); car && race->playerIsInCar)
        if (engine::Rigidbody2D* hull = car->Body()) return hull->velocity().x;
    if (PlayerController* p = race->player.Get()) return p->speed;
    return 0;
}

}  // namespace

bool RaceAutoplay::WantsJump() const {
    engine::GameObject* driver = Driver();
    if (!driver) return false;
    const engine::Vec2 p = driver->transform().position().xy();
    const engine::LayerMask ground = engine::Physics2D::GetMask({"Ground"});
    const auto below = engine::Physics2D::Raycast({p.x, p.y + kRayHeight}, {0, -1}, kRayLength, ground);
    if (!below) return false;
    const float ahead = std::max(kMinLookAhead, Speed() * kLookAheadTime);
    const auto far = engine::Physics2D::Raycast({p.x + ahead, p.y + kRayHeight}, {0, -1}, kRayLength, ground);
    if (!far || far.point.y < below.point.y - kDrop) return true;
    const engine::LayerMask obstacles = engine::Physics2D::GetMask({"Object"});
    const engine::Vec2 from{p.x + 0.5f, below.point.y + 1};
    return static_cast<bool>(engine::Physics2D::Raycast(from, {1, 0}, kObstacleReach, obstacles));
}

bool RaceAutoplay::TargetAhead() const {
    engine::GameObject* driver = Driver();
    if (!driver) return false;
    const engine::Vec2 p = driver->transform().position().xy();
    const float r = kTargetReach * 0.5f;
    const engine::LayerMask targets = engine::Physics2D::GetMask({"Enemy", "OnlyWheezbangs", "Object"});
    return engine::Physics2D::OverlapCircle({p.x + r, p.y}, r, targets) != nullptr;
}

void RaceAutoplay::Update() {
    engine::Input& input = engine::Engine::Get().input();
    if (jumpDown_) {
        input.SetKey(Key::Space, false);
        jumpDown_ = false;
    }
    // Before the start the bot presses GO, as a player would.
    if (Game::currentState() == gameState::PreRace) {
        GUILogic* gui = GUILogic::instance();
        if (gui && gui->model) gui->model->OnGoClick();
        return;
    }
    if (Game::currentState() != gameState::Race) return;

    // The first race's hints wait for a press of each button.
    const bool lesson = TutorialGUI::instance() != nullptr;
    ++sinceJump_;
    if (sinceJump_ >= kJumpPause && (lesson || WantsJump())) {
        input.SetKey(Key::Space, true);
        jumpDown_ = true;
        sinceJump_ = 0;
    }

    // Fire goes down once per press; let go briefly now and then so that the car fires again.
    const bool hold = (lesson || TargetAhead()) && fireFrames_ < kFireHold;
    fireFrames_ = hold ? fireFrames_ + 1 : 0;
    if (hold != input.GetKey(Key::LeftCtrl)) input.SetKey(Key::LeftCtrl, hold);
}

void RaceAutoplay::OnDisable() {
    engine::Input& input = engine::Engine::Get().input();
    if (jumpDown_) input.SetKey(Key::Space, false);
    input.SetKey(Key::LeftCtrl, false);
    jumpDown_ = false;
}
