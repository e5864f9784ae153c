#include "race/gui_logic.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "game/flow/desktop_config.h"
#include "game/flow/game.h"
#include "level/level_generator.h"
#include "progress/progress.h"
#include "race/gui_view.h"
#include "race/i_gui_booster_panel.h"
#include "race/i_gui_container.h"

#include <algorithm>
#include <vector>

GUILogic* GUILogic::instance() {
    if (GUILogic* active = engine::FindSingleton<GUILogic>()) return active;
    return engine::FindObjectOfType<GUILogic>();
}

void GUILogic::OnEnable() {
    engine::BindSingleton(this);
    paused_ = LevelGenerator::OnDistancePaused.Subscribe([this] { isLoopedPattern = true; });
    resumed_ = LevelGenerator::OnDistanceResumed.Subscribe([this] {
        isLoopedPattern = false;
        const float x = PlayerX();
        delDistance = x - LevelGenerator::DistanceWithoutBonusAndLoop(x);
    });
    appPause_ = engine::Engine::Get().application().onPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void GUILogic::OnDisable() {
    paused_.End();
    resumed_.End();
    appPause_.End();
    engine::UnbindSingleton(this);
}

// Going to the background or coming back mid-race pauses it.
void GUILogic::OnApplicationPause(bool) {
    const gameState state = Game::currentState();
    if (model && !IsPlayerDie && (state == gameState::Race || state == gameState::PrevState)) model->OnPauseClick();
}

void GUILogic::Init(engine::GameObject* carTransform, float finish, Action onFire, Action offFire, Action onJump) {
    playerTransform = carTransform;
    finishPosition = finish;
    StartRoutine(InitRoutine(std::move(onFire), std::move(offFire), std::move(onJump)));
}

engine::Routine GUILogic::InitRoutine(Action onFire, Action offFire, Action onJump) {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    if (!scenes.HasScene(kSceneName)) {
        engine::Log::Error("GUILogic: no scene \"{}\"; the race runs without its HUD", kSceneName);
        co_return;
    }
    scenes.LoadScene(kSceneName, engine::LoadSceneMode::Additive);
    co_await engine::WaitUntil{[&scenes] { return scenes.FindLoaded(kSceneName) != nullptr; }};
    engine::GameObject* object = engine::Find(GUIView::kObjectName);
    GUIView* found = object ? object->GetComponent<GUIView>() : nullptr;
    if (!found) {
        engine::Log::Error("GUILogic: the scene \"{}\" has no \"{}\"", kSceneName, GUIView::kObjectName);
        co_return;
    }
    go = object;
    view = found;
    igui_container = object->GetComponentInChildren<IGUIContainer>(true);
    if (IGUIContainer* container = igui_container.Get()) {
        found->container = container;
        if (IGUIControllsMessenger* controls = container->interface_Controls.Get())
            controls->InitControlls(std::move(onFire), std::move(offFire), std::move(onJump));
    }
    if (auto* boosters = object->GetComponentInChildren<IGUIBoosterPanel>(true)) boosters->SetUpForRace();
    model = std::make_unique<GUIModel>(*found, Progress::settings(), playerTransform.Get(), finishPosition,
                                       Progress::game());
    model->checkBoosters = [this] { checkBoosters(); };
    Game::OnStateChange(gameState::PreRace);
    isEndlees = Game::CurrentScene() == GameScene::TripEndless;
    const Progress::Statistics& statistics = Progress::statistics();
    if (statistics.distanceMaxReached > 0)
        found->SetBestThumb(static_cast<float>(statistics.distanceMaxReached), finishPosition);
    if (statistics.days > 1) found->SetBoosterPanel(true);
    else model->OnGoClick();
}

float GUILogic::PlayerX() const {
    const engine::GameObject* player = playerTransform.Get();
    return player ? player->transform().position().x : 0.0f;
}

void GUILogic::Update() {
    if (!model) return;
    const engine::Input& input = engine::Engine::Get().input();
    // A window over the pause panel keeps the race paused until it closes.
    const GUIView* hud = view.Get();
    if (!IsPlayerDie && !(hud && hud->HasWindowOnTop())) {
        const ControlBindings& keys = DesktopConfig::instance().bindings();
        // A pad plugged in or lost mid-race stops it: the player may be reaching for the other one.
        const bool pause = keys.Pressed(ControlAction::Pause, input);
        const bool stop = pause || keys.Pressed(ControlAction::Back, input) || input.padsChanged();
        if (Game::currentState() == gameState::Race && stop) model->OnPauseClick();
        else if (Game::currentState() == gameState::PausedRace && pause) model->OnResumeClick();
    }
    if (IsPlayerDie || !playerTransform.IsValid()) return;
    GUIView* shown = view.Get();
    if (!shown) return;
    const float x = PlayerX();
    if (isEndlees) {
        shown->SetEndlessProgress(static_cast<int>(x), Progress::statistics().distanceMaxReached);
    } else if (!isLoopedPattern && finishPosition > 0) {
        shown->SetPlayerProgress(std::clamp((x - delDistance) / finishPosition, 0.0f, 1.0f));
    }
}

void GUILogic::SetHealthValue(float value, bool car) {
    if (model) model->view.SetHealthBar(value, car);
}

void GUILogic::SetHealthValue(bool car) {
    if (model) model->view.SetHealthBar(car);
}

void GUILogic::SetRefreshValue(float value) {
    if (model) model->view.SetRefreshBar(value);
}

void GUILogic::SetBerserkerValue(float value) {
    if (model) model->view.SetBerserkerBar(value);
}

void GUILogic::SetTripleRocketsValue(float value) {
    if (model) model->view.SetTripleRocketsBar(value);
}

void GUILogic::SetBossHealth(float fraction) {
    if (GUIView* shown = view.Get()) shown->SetBossBar(fraction);
}

void GUILogic::SetCurrencyValue(int total) {
    if (model) model->SetCurrency(total);
}

void GUILogic::SetGameProgressValue(float position, float finish) {
    if (model && finish > 0) model->view.SetPlayerProgress(std::clamp(position / finish, 0.0f, 1.0f));
}

void GUILogic::SetGameResultWindow(int enemy, int distance, int collected, bool isEndless, float timeToShow) {
    if (!model) return;
    const float reached = LevelGenerator::DistanceWithoutBonusAndLoop(PlayerX());
    model->SetGameResultWindow(enemy, distance, collected, isEndless, timeToShow, reached);
}

void GUILogic::SetBoosterMenu(bool show) {
    if (model && show) model->view.SetBoosterPanel(true);
}

void GUILogic::SetReviveMenu(int price) {
    if (Progress::game().boostRevive > 0 || price > 0) SetReviveMenu(true, price);
}

void GUILogic::SetReviveMenu(bool show, int price) {
    if (model) model->view.SetRevivePanel(show, price);
}

void GUILogic::SetPauseBtnDisable() {
    if (model) model->view.SetPauseBtnDisable();
}

void GUILogic::SetCoin(float x, float y) {
    if (model) model->view.SetCandy({x, y});
}

void GUILogic::SetBerserk(float x, float y) {
    if (model) model->view.SetBerserk({x, y});
}

void GUILogic::SetRefresh(float x, float y) {
    if (model) model->view.SetRefresh({x, y});
}

void GUILogic::SetRockets(float x, float y) {
    if (model) model->view.SetRockets({x, y});
}
