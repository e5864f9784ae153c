#include "race/race_autoplay.h"

#include "combat/player_controller.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "progress/progress.h"
#include "race/gui_logic.h"
#include "race/gui_view.h"
#include "race/i_gui_booster_panel.h"
#include "race/race_logic.h"
#include "race/tutorial_gui.h"
#include "services/house_ad_network.h"
#include "ui/scripted_presses.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_templates.h"

#include <algorithm>

namespace {

using engine::Key;

constexpr float kRayHeight = 40;
constexpr float kRayLength = 120;
// The driver on foot looks from just ahead of himself.
constexpr float kOnFootNose = 0.5f;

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

bool LessonHintShown() {
    const TutorialGUI* hints = TutorialGUI::instance();
    if (!hints) return false;
    const auto shown = [](const engine::Ref<engine::GameObject>& hint) {
        return hint.IsValid() && hint->activeInHierarchy();
    };
    return shown(hints->jump) || shown(hints->shoot);
}

}  // namespace

void RaceAutoplay::Awake() {
    ground_ = engine::Physics2D::GetMask({"Ground"});
    obstacles_ = engine::Physics2D::GetMask({"Object"});
    targets_ = engine::Physics2D::GetMask({"Enemy", "OnlyWheezbangs", "Object"});
}

bool RaceAutoplay::WantsJump() const {
    engine::GameObject* driver = Driver();
    if (!driver) return false;
    const engine::Vec2 p = driver->transform().position().xy();
    const auto below = engine::Physics2D::Raycast({p.x, p.y + kRayHeight}, {0, -1}, kRayLength, ground_);
    if (!below) return false;
    const float ahead = std::max(kMinLookAhead, Speed() * kLookAheadTime);
    const auto far = engine::Physics2D::Raycast({p.x + ahead, p.y + kRayHeight}, {0, -1}, kRayLength, ground_);
    if (!far || far.point.y < below.point.y - kDrop) return true;
    const float reach = std::max(kObstacleReach, NoseAhead() + kObstacleReachFromNose);
    const engine::Vec2 from{p.x, below.point.y + 1};
    return static_cast<bool>(engine::Physics2D::Raycast(from, {1, 0}, reach, obstacles_));
}

float RaceAutoplay::NoseAhead() const {
    RaceLogic* race = RaceLogic::instance();
    CarController* car = race ? race->car.Get() : nullptr;
    engine::GameObject* driver = Driver();
    if (!car || !driver || !race->playerIsInCar) return kOnFootNose;
    return car->transform().position().x + NoseReach(car->thisCar) - driver->transform().position().x;
}

bool RaceAutoplay::TargetAhead() const {
    engine::GameObject* driver = Driver();
    if (!driver) return false;
    const engine::Vec2 p = driver->transform().position().xy();
    const float r = kTargetReach * 0.5f;
    return engine::Physics2D::OverlapCircle({p.x + r, p.y}, r, targets_) != nullptr;
}

void RaceAutoplay::Update() {
    engine::Input& input = engine::Engine::Get().input();
    if (jumpDown_) {
        input.SetKey(Key::Space, false);
        jumpDown_ = false;
    }
    if (Game::currentState() == gameState::PreRace) {
        UsePanel();
        return;
    }
    if (Game::currentState() != gameState::Race) return;
    if (TakeRevive()) return;

    // The first race's hints wait for a press of each button; later races keep the hints'
    // holder, with nothing shown.
    const bool lesson = LessonHintShown();
    ++sinceJump_;
    // Held up by something it did not see coming, it jumps as a player would.
    stuckFrames_ = Speed() < kStuckSpeed ? stuckFrames_ + 1 : 0;
    if (sinceJump_ >= kJumpPause && (lesson || stuckFrames_ > kStuckFrames || WantsJump())) {
        input.SetKey(Key::Space, true);
        jumpDown_ = true;
        sinceJump_ = 0;
        stuckFrames_ = 0;
    }

    // Fire goes down once per press; let go briefly now and then so that the car fires again.
    // In the boss fight it keeps firing: the boss hovers out of the bot's short look ahead.
    const RaceLogic* race = RaceLogic::instance();
    const bool boss = race && race->isMainBoss;
    const bool hold = (lesson || boss || TargetAhead()) && fireFrames_ < kFireHold;
    fireFrames_ = hold ? fireFrames_ + 1 : 0;
    if (hold != input.GetKey(Key::LeftCtrl)) input.SetKey(Key::LeftCtrl, hold);
}

void RaceAutoplay::UsePanel() {
    // A player cannot reach GO under a video, and a scripted run presses the panel first.
    if (HouseAdNetwork::Instance().playing()) return;
    if (const ScriptedPresses* presses = ScriptedPresses::current(); presses && !presses->settled()) return;
    if (++sincePanel_ < kPanelPause) return;
    sincePanel_ = 0;
    GUILogic* gui = GUILogic::instance();
    GUIView* view = gui ? gui->view.Get() : nullptr;
    if (!view || !gui->model) return;
    const Progress::Game& game = Progress::game();
    if (!panel_.IsValid()) panel_ = view->gameObject().GetComponentInChildren<IGUIBoosterPanel>(true);
    if (IGUIBoosterPanel* panel = panel_.Get()) {
        const auto pressable = [](const IGUIBoosterPanel::Block& block, int stock) {
            return stock > 0 && !block.buyed && block.buyBtn && block.buyBtn->gameObject().activeInHierarchy() &&
                   block.buyBtn->interactable();
        };
        if (pressable(panel->restore, game.boostRepair)) return panel->restore.buyBtn->Press();
        if (pressable(panel->berserker, game.boostBerserk)) return panel->berserker.buyBtn->Press();
    }
    // GO shows once the panel is up, or later while a lesson holds it back.
    if (view->goBtn && view->goBtn->gameObject().activeInHierarchy()) view->goBtn->Press();
}

bool RaceAutoplay::TakeRevive() {
    IGUIBoosterPanel* panel = panel_.Get();
    engine::Button* revive = panel ? panel->_buyReviveBtn : nullptr;
    if (!revive || !revive->gameObject().activeInHierarchy() || !revive->interactable()) {
        sinceRevive_ = 0;
        return false;
    }
    if (++sinceRevive_ >= kPanelPause) revive->Press();
    return true;
}

void RaceAutoplay::OnDisable() {
    engine::Input& input = engine::Engine::Get().input();
    if (jumpDown_) input.SetKey(Key::Space, false);
    input.SetKey(Key::LeftCtrl, false);
    jumpDown_ = false;
}
