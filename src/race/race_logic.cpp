#include "race/race_logic.h"

#include "combat/player_controller.h"
#include "combat/shared/shadow.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/flow/game.h"
#include "game/flow/run_options.h"
#include "level/level_generator.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "race/camera_follow_target.h"
#include "race/gui_logic.h"
#include "race/race_autoplay.h"
#include "race/race_controls.h"
#include "race/race_tape.h"
#include "race/touch_mover.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_follow.h"
#include "vehicle/vehicle_templates.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kLastVehicle = kVehicleCount - 1;

bool IsEndless() { return Game::CurrentScene() == GameScene::TripEndless; }

Progress::Statistics& Statistics() { return Progress::statistics(); }

// The car's origin is its hull's centre: it is set down on the ground at x, not into it.
engine::Vec2 StartPosition(float x) {
    constexpr float kProbeHeight = 200;
    const engine::LayerMask ground = engine::Physics2D::GetMask({"Ground"});
    const auto hit = engine::Physics2D::Raycast({x, kProbeHeight}, {0, -1}, 2 * kProbeHeight, ground);
    const float clearance = RideHeight(Progress::game().activeCar) + RaceLogic::kStartClearance;
    return {x, hit ? hit.point.y + clearance : 0.0f};
}

}  // namespace

RaceLogic* RaceLogic::instance() {
    if (RaceLogic* active = engine::FindSingleton<RaceLogic>()) return active;
    return engine::FindObjectOfType<RaceLogic>();
}

void RaceLogic::OnEnable() {
    engine::Singletons& singletons = engine::Engine::Get().singletons();
    singletons.Bind(this);
    // What enemies and the level's objects ask of the race, for as long as it runs.
    singletons.Bind<IEnemyRace>(this, this);
    singletons.Bind<IWorldRace>(this, this);
    Subscribe();
}

void RaceLogic::OnDisable() {
    Unsubscribe();
    engine::Singletons& singletons = engine::Engine::Get().singletons();
    singletons.Unbind<IEnemyRace>(this);
    singletons.Unbind<IWorldRace>(this);
    singletons.Unbind(this);
}

void RaceLogic::Init(float finishPosition, bool useCar, bool useGUI) {
    RaceLogic* race = instance();
    if (!race) {
        engine::Log::Error("RaceLogic.Init: the scene has no race controller");
        return;
    }
    race->Begin(finishPosition, useCar, useGUI);
}

void RaceLogic::Begin(float finishPosition, bool useCar, bool useGUI) {
    Game::OnStateChange(gameState::Trip);
    _finishPosition = finishPosition;
    Unsubscribe();
    engine::GameObject* target = nullptr;
    if (useCar && InitCar()) {
        target = &player->gameObject();
        BindControls();
    } else {
        target = CreatePlaceholder();
    }
    carTransform = target;
    GUILogic* gui = useGUI ? GUILogic::instance() : nullptr;
    if (useGUI && !gui) engine::Log::Warning("RaceLogic: the race scene has no HUD; the race starts at once");
    StartCamera(target);
    if (gui) {
        // The HUD starts the race at its GO.
        if (CarController* c = car.Get()) gui->checkBoosters = [c] { c->ChekcBoosters(); };
        if (auto* controls = gameObject().GetComponent<RaceControls>()) controls->pointerControls = false;
        PlayerController* driver = player.Get();
        gui->Init(driver ? &driver->gameObject() : nullptr, driver ? _finishPosition : 1000, onFire, offFire, onJump);
    } else {
        Game::OnStateChange(gameState::Race);
    }
    gameObject().SetActive(true);
    SetEnabled(true);
    Subscribe();
}

bool RaceLogic::InitCar() {
    int& activeCar = Progress::game().activeCar;
    if (activeCar == kVehicleCount) activeCar = kLastVehicle;
    if (!car || !player) {
        const std::string name = std::string(kCarTemplatePrefix) + std::to_string(activeCar);
        const engine::Vec2 at = StartPosition(IsEndless() ? kEndlessStartX : 0.0f);
        engine::GameObject* object = engine::Engine::Get().templates().Instantiate(name, {at, 0});
        CarController* controller = object ? object->GetComponent<CarController>() : nullptr;
        PlayerController* driver = object ? object->GetComponentInChildren<PlayerController>(true) : nullptr;
        if (!controller || !driver) {
            engine::Log::Error("RaceLogic: no vehicle \"{}\" with a driver; \"{}\" flies the level", name,
                               kPlaceholderName);
            if (object) engine::Destroy(object);
            return false;
        }
        car = controller;
        player = driver;
        engine::Log::Info("race on \"{}\"", name);
        Game::SetRaceCar(controller, driver);
        if (RunOptions::current().autoplay) gameObject().AddComponent<RaceAutoplay>();
    }
    car->Init(activeCar);
    player->carKeyGate = [](bool enter) { return RaceTape::Pass(enter ? RaceAction::EnterCar : RaceAction::LeaveCar); };
    driverShadow_ = player->gameObject().GetComponent<Shadow>();
    startPos = player->transform().position().xy();
    // Ride and run are counted from where the driver starts, also 15000 units out in an endless run.
    previousInOutPlayerPosition = startPos.x;
    return true;
}

void RaceLogic::BindControls() {
    onFire = [this] {
        if (CarController* c = car.Get()) c->Fire();
        if (PlayerController* p = player.Get(); p && !p->IsInCar) p->isShooting = true;
    };
    offFire = [this] {
        if (PlayerController* p = player.Get(); p && !p->IsInCar) p->isShooting = false;
    };
    onJump = [this] {
        if (CarController* c = car.Get()) c->Jump(true);
        if (PlayerController* p = player.Get()) p->Jump();
    };
    if (!gameObject().GetComponent<RaceControls>()) gameObject().AddComponent<RaceControls>();
}

engine::GameObject* RaceLogic::CreatePlaceholder() {
    engine::GameObject* placeholder = engine::GameObject::Create(kPlaceholderName);
    if (const int layer = engine::Physics2D::NameToLayer("Car"); layer >= 0) placeholder->SetLayer(layer);
    placeholder->AddComponent<engine::BoxCollider2D>();
    placeholder->AddComponent<TouchMover>()->speed = kPlaceholderSpeed;
    return placeholder;
}

void RaceLogic::StartCamera(engine::GameObject* target) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::GameObject& cameraObject = camera->gameObject();
    if (!player) {
        auto* follow = cameraObject.GetComponent<CameraFollowTarget>();
        if (!follow) follow = cameraObject.AddComponent<CameraFollowTarget>();
        follow->StartFollow(target);
        return;
    }
    auto* follow = cameraObject.GetComponent<CarFollow>();
    if (!follow) {
        follow = cameraObject.AddComponent<CarFollow>();
        follow->zoom.ZoomOnSpeed = kZoomOnSpeed;
    }
    follow->StartFollow(target);
}

void RaceLogic::Subscribe() {
    if (!subscriptions_.empty()) return;
    if (PlayerController* p = player.Get()) {
        subscriptions_.push_back(p->OnInCar.Subscribe([this] { car_In(); }));
        subscriptions_.push_back(p->OnOutCar.Subscribe([this] { car_Out(); }));
        subscriptions_.push_back(p->OnDie.Subscribe([this] { player_OnDie(); }));
        subscriptions_.push_back(p->OnHeathChanged.Subscribe([this](float v) {
            if (GUILogic* gui = Gui()) gui->SetHealthValue(v, false);
        }));
    }
    if (CarController* c = car.Get()) {
        subscriptions_.push_back(c->OnDie.Subscribe([this] { car_OnDie(); }));
        subscriptions_.push_back(c->OnHeathChanged.Subscribe([this](float v) {
            if (GUILogic* gui = Gui()) gui->SetHealthValue(v, true);
        }));
        subscriptions_.push_back(c->OnRefreshChanged.Subscribe([this](float v) {
            if (GUILogic* gui = Gui()) gui->SetRefreshValue(v);
        }));
        subscriptions_.push_back(c->OnBerserkerChanged.Subscribe([this](float v) {
            if (GUILogic* gui = Gui()) gui->SetBerserkerValue(v);
        }));
        subscriptions_.push_back(c->OnTripleRocketsChange.Subscribe([this](float v) {
            if (GUILogic* gui = Gui()) gui->SetTripleRocketsValue(v);
        }));
    }
}

void RaceLogic::Unsubscribe() { subscriptions_.clear(); }

engine::GameObject* RaceLogic::Driver() const {
    const PlayerController* p = player.Get();
    return p ? &p->gameObject() : nullptr;
}

engine::GameObject* RaceLogic::CarObject() const {
    const CarController* c = car.Get();
    return c ? &c->gameObject() : nullptr;
}

float RaceLogic::DriverX() const {
    const PlayerController* p = player.Get();
    return p ? p->transform().position().x : 0.0f;
}

float RaceLogic::LevelDistance() const { return LevelGenerator::DistanceWithoutBonusAndLoop(DriverX() - startPos.x); }

GUILogic* RaceLogic::Gui() const { return GUILogic::instance(); }

void RaceLogic::FlyIcon(void (GUILogic::*show)(float, float)) {
    GUILogic* gui = Gui();
    const PlayerController* p = player.Get();
    if (!gui || !p) return;
    const engine::Vec3 at = p->transform().position();
    (gui->*show)(at.x, at.y);
}

void RaceLogic::Update() {
    ShowBossStrength();
    if (!player || playerDead) return;
    // The car's and the driver's own switches go on with the race, whoever starts it; until then
    // the car's modules stay off, so nothing drives, fires or takes damage before the start.
    if (!switchedOn_ && Game::currentState() == gameState::Race) {
        switchedOn_ = true;
        if (CarController* c = car.Get(); c && player->IsInCar) c->Enabled(true);
        player->Enabled(true);
    }
    if (LeftTheLevel()) {
        if (CarController* c = car.Get(); c && playerIsInCar) c->Break(true);
        leftTheLevel_ = true;
        player->Death();
        return;
    }
    // Thrown back behind the start, the driver owes nothing for the way back.
    SetDistanceCoins(static_cast<int>(std::max(0.0f, LevelDistance()) / kDistancePerCoin));
}

bool RaceLogic::LeftTheLevel() const {
    const engine::Vec3 at = player->transform().position();
    if (at.y < startPos.y - kOutOfLevelDepth) return true;
    const LevelGenerator* level = LevelGenerator::instance();
    if (!level || level->levelPatterns.empty()) return false;
    if (at.x < level->levelPatterns.front().minX) return true;
    // An endless run never runs out; a campaign track does once its list is used up.
    const bool trackEnds =
        level->levelType != GameScene::TripEndless && level->levelNode.patternNames.empty() && !level->patternIsLooped;
    return trackEnds && at.x > level->lastPosition.x - kLevelEndMargin;
}

void RaceLogic::OnPlayerHouseState(bool RunIn) {
    playerInHouse = RunIn;
    if (RunIn) RaceTape::Mark(RaceAction::HouseRun);
}

void RaceLogic::car_In() {
    RaceTape::Mark(RaceAction::CarEntered);
    if (CarController* c = car.Get()) c->HealthChanged();
    playerIsInCar = true;
    saturating::AddTo(Statistics().distanceRun, saturating::FromReal(DriverX() - previousInOutPlayerPosition));
    previousInOutPlayerPosition = DriverX();
    if (CarFollow* follow = CarFollow::instance()) follow->zoom.ZoomOnSpeed *= kOnFootZoom;
    if (Shadow* shadow = driverShadow_.Get()) {
        shadow->SetEnabled(false);
        shadow->RemoveShadow();
    }
}

void RaceLogic::car_Out() {
    RaceTape::Mark(RaceAction::CarLeft);
    if (PlayerController* p = player.Get()) p->HealthChanged();
    playerIsInCar = false;
    saturating::AddTo(Statistics().distanceRide, saturating::FromReal(DriverX() - previousInOutPlayerPosition));
    GameCenter::Instance().CheckDriver(Statistics().distanceRide);
    previousInOutPlayerPosition = DriverX();
    if (CarFollow* follow = CarFollow::instance()) follow->zoom.ZoomOnSpeed /= kOnFootZoom;
    if (Shadow* shadow = driverShadow_.Get()) shadow->ForceShowShadow();
}

void RaceLogic::car_OnDie() {
    if (GUILogic* gui = Gui()) gui->SetHealthValue(100, false);
    carDead = true;
    if (isMainBoss) {
        if (PlayerController* p = player.Get()) p->Death();
    } else {
        CheckRevive();
    }
    engine::Log::Info("car_OnDie");
}

void RaceLogic::SetCanRevive(bool can) {
    canRevive = can;
    CheckRevive();
}

void RaceLogic::CheckRevive() {
    if (Progress::statistics().days < 2) return;
    GUILogic* gui = Gui();
    if (!isRevived && canRevive && carDead && !playerDead) {
        if (gui) gui->SetReviveMenu(allCoins_);
        reviveShowed = true;
    }
    if (!canRevive && reviveShowed) {
        if (gui) gui->SetReviveMenu(false, 0);
        reviveShowed = false;
    }
}
