/*
 * Offers cheats as windows of buttons inside the debug panel's modal window. Awake builds all the
 * windows hidden and keeps their ids; CreateCheats then shows the main one, whose buttons act at
 * once or show a smaller window by its id. Cheats for a running race look up its car, driver or
 * level generator at each press, so no pointer to them is kept from one race to the next.
 */
#include "devtools/dustrun_cheats.h"

#include "combat/player_controller.h"
#include "devtools/button_info.h"
#include "devtools/debug_facade.h"
#include "devtools/modal_window.h"
#include "devtools/progress_cheats.h"
#include "devtools/test_level_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "game/flow/game.h"
#include "level/level_generator.h"
#include "meta/achievements/game_center.h"
#include "meta/fortune/fortune_view.h"
#include "progress/game_energy.h"
#include "services/ad_network_settings.h"
#include "services/advert_wrapper.h"
#include "vehicle/car_controller.h"

namespace {

constexpr float kDieCarDamage = -100;

// Does nothing when there is no race car or it is not a CarController, as the cast then gives
// null.
void DieCar() {
    if (auto* car = dynamic_cast<CarController*>(Game::raceCar())) car->ChangeHealth(kDieCarDamage);
}

void DieZor() {
    auto* zor = dynamic_cast<PlayerController*>(Game::racePlayer());
    if (!zor) return;
    // The value is written straight into the barrel, below zero, and HealthChanged is called only
    // once it is in place.
    zor->HealthModule()._Barrel().Value(-1);
    zor->HealthChanged();
}

void AddCandy() {
    progress_cheats::AddCandy();
    // The candy is added first, so that a wheel active in the scene updates from the new state.
    if (FortuneView* wheel = engine::FindObjectOfType<FortuneView>(); wheel && wheel->gameObject().activeInHierarchy())
        wheel->UpdateValues();
}

void JumpToBoss() {
    LevelGenerator* generator = LevelGenerator::instance();
    // Without a generator the second test is skipped and the warning is logged, just as when no
    // boss pattern is found.
    if (generator && progress_cheats::JumpToBossPattern(*generator))
        engine::Log::Info("Cheat: the boss pattern comes next");
    else
        engine::Log::Warning("Cheat: no boss pattern ahead");
}

// The house network answers "no video" to every request until pressed again.
void ToggleNoVideo() {
    // A reference, so the flip changes the shared settings themselves.
    bool& available = AdNetworkSettings::Instance().videoAvailable;
    available = !available;
    engine::Log::Info("house ad network: {}", available ? "videos offered" : "no video available");
}

void LoadTestLevels() { engine::Engine::Get().scenes().LoadScene(test_levels::kSelectScene); }

}  // namespace

DustrunCheats* DustrunCheats::instance() { return engine::FindSingleton<DustrunCheats>(); }

void DustrunCheats::CreateCheats() {
    DustrunCheats& cheats = engine::FindOrCreateSingleton<DustrunCheats>(kObjectName, engine::SingletonLifetime::Process);
    // mainWindow_ is 0 until Awake has built the windows, so this line relies on the object being
    // awake when it is returned.
    DebugFacade::Init().modal().Show(cheats.mainWindow_, true);
}

void DustrunCheats::Awake() { BuildWindows(DebugFacade::Init().modal()); }

void DustrunCheats::OnDestroy() {
    // Uses instance() and not Init(), because tearing down the cheats must not make a new panel.
    if (DebugFacade* panel = DebugFacade::instance())
        for (int id : windows_) panel->modal().Remove(id);
    engine::UnbindSingleton(this);
}

int DustrunCheats::SubWindow(ModalWindow& modal, const char* title, std::vector<ButtonInfo> buttons) {
    // Showing the window is what gives it its id, so it is shown, set to two buttons per line and
    // hidden again within this call.
    const int id = modal.Show(title, std::move(buttons));
    modal.SetDialogLinesCount(id, 2);
    modal.Show(id, false);
    windows_.push_back(id);
    return id;
}

void DustrunCheats::BuildWindows(ModalWindow& modal) {
    using progress_cheats::Booster;
    // The smaller windows come first, because the main window's buttons capture their ids.
    const int videos = SubWindow(
        modal, "VIDEOS",
        {{"video",
          [] {
              AdvertWrapper::instance().ShowTarnVideo(
                  [](bool watched) { engine::Log::Info("show video ==> {}", watched); },
                  [] { engine::Log::Info("show video ==> {}", false); }, nullptr, "Cheat");
          }},
         {"interstitial", [] { AdvertWrapper::instance().ShowInterstitial(true, [] {}, "Cheat"); }},
         {"No video on/off", ToggleNoVideo}});
    // Adding and taking away share one function with the sign turned, in steps of kFuel.
    const int energy = SubWindow(modal, "Energy",
                                 {{"Show/Hide", [] { GameEnergy::showEnergy = !GameEnergy::showEnergy; }},
                                  {"Add 10 Fuel", [] { progress_cheats::AddFuel(progress_cheats::kFuel); }},
                                  {"Del 10 Fuel", [] { progress_cheats::AddFuel(-progress_cheats::kFuel); }}});
    const int boosters = SubWindow(modal, "Add b00ster",
                                   {{"Berserk", [] { progress_cheats::AddBooster(Booster::Berserk); }},
                                    {"Repair", [] { progress_cheats::AddBooster(Booster::Repair); }},
                                    {"Revive", [] { progress_cheats::AddBooster(Booster::Revive); }}});
    // The id is captured by value, as the button outlives this call; the modal window is looked up
    // again at each press.
    const auto open = [](int id) { return [id] { DebugFacade::Init().modal().Show(id, true); }; };
    mainWindow_ = SubWindow(
        modal, "Some game cheats",
        {{"test notifi 10 ", progress_cheats::TestNotification},
         {"Test levels", LoadTestLevels},
         {"Die Car", DieCar},
         {"Die Zor", DieZor},
         {"Add 1 Candy", AddCandy},
         {"Video", open(videos)},
         {"Energy", open(energy)},
         {"Boosters", open(boosters)},
         {"Endless", [] { Game::LoadLevel(GameScene::TripEndless); }},
         {"Reset Achievements", [] { GameCenter::Instance().ResetAllAchievements(); }},
         {"Add 1000 Coins", [] { progress_cheats::AddCoins(progress_cheats::kCoins); }},
         {"Unlock all", progress_cheats::UnlockAll},
         {"Next boss stage", progress_cheats::NextBossStage},
         {"Boss pattern", JumpToBoss},
         {"Campaign won", progress_cheats::EndCampaign}});
}
