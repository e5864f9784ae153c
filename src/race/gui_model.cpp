#include "race/gui_model.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "game/flow/game.h"
#include "progress/game_energy.h"
#include "progress/saturating.h"
#include "race/i_gui_view.h"
#include "race/race_tape.h"
#include "services/advert_wrapper.h"

#include <string>

namespace {

// Until the garage exists, home is the main menu.
GameScene HomeScene() {
    return engine::Engine::Get().scenes().HasScene(SceneName(GameScene::Garage)) ? GameScene::Garage : GameScene::Menu;
}

}  // namespace

GUIModel::GUIModel(IGUIView& view_, Progress::Settings& settings_, engine::GameObject* player, float finish,
                   Progress::Game& game)
    : view(view_), settings(settings_), pGame(game), finishPosition(finish), playerPos(player) {
    view.Init(*this);
}

void GUIModel::OnGoClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    Game::OnStateChange(gameState::Race);
    checkBoosters();
    view.SetBoosterPanel(false);
}

void GUIModel::OnPauseClick() {
    if (!RaceTape::Pass(RaceAction::Pause)) return;
    Audio::PlayAction(Audio::Action::OnClick);
    Game::OnStateChange(gameState::PausedRace);
    view.SetPausePanel(true);
    view.SetMusicBtn(settings.isMusic);
    view.SetSoundBtn(settings.isSound);
}

void GUIModel::OnResumeClick() {
    if (!RaceTape::Pass(RaceAction::Resume)) return;
    Audio::PlayAction(Audio::Action::OnClickExit);
    Game::OnStateChange(gameState::PrevState);
    view.SetPausePanel(false);
}

void GUIModel::OnMusicClick() {
    if (!RaceTape::LiveInput()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    settings.isMusic = !settings.isMusic;
    Audio::SetMusicEnabled(settings.isMusic);
    view.SetMusicBtn(settings.isMusic);
}

void GUIModel::OnSoundClick() {
    if (!RaceTape::LiveInput()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    settings.isSound = !settings.isSound;
    Audio::SetSoundEnabled(settings.isSound);
    view.SetSoundBtn(settings.isSound);
}

void GUIModel::OnHomeClick() {
    // A replay is watched: its HUD leads nowhere.
    if (!RaceTape::LiveInput()) return;
    if (leaving_) return;
    leaving_ = true;
    Audio::PlayAction(Audio::Action::OnClick);
    AdvertWrapper::instance().HideBanner();
    const GameScene home = HomeScene();
    if (home == GameScene::Garage) {
        Game::OnStateChange(gameState::Garage);
    } else {
        // The menu has its own music: no garage tune on the way; only what the pause or the
        // advert held is let go, as the garage would.
        if (Audio::paused() || Audio::pausedBackground()) {
            Audio::Resume();
            Audio::ResumeBackgroundMusic();
        }
        Game::OnStateChange(gameState::Menu);
    }
    Game::LoadLevel(home);
}

void GUIModel::ShowInterstitialAd() {
    if (!RaceTape::LiveInput()) return;
    const int days = Progress::statistics().days;
    if (days < 2 || days % 2 != 0) {
        OnHomeClick();
        return;
    }
    Audio::Pause();
    Audio::PauseBackgroundMusic();
    engine::Engine::Get().time().timeScale = 1;
    AdvertWrapper::instance().HideBanner();
    AdvertWrapper::instance().ShowInterstitial(true, [this] { OnHomeClick(); }, "Gui_GoHome");
}

void GUIModel::OnRestartClick() {
    if (!RaceTape::LiveInput()) return;
    if (GameEnergy::GetFuelForRace()) {
        Audio::PlayAction(Audio::Action::OnStartGame);
        Game::OnStateChange(gameState::Race);
        saturating::AddTo(Progress::statistics().days, 1);
        Game::LoadLevel(Game::CurrentScene() == GameScene::TripEndless ? GameScene::TripEndless : GameScene::Trip);
        return;
    }
    Audio::PlayAction(Audio::Action::OnClick);
    view.ShowDialogWindow(DialogWindowModel::DialogType::NoFuel);
}

void GUIModel::OnFuelClick() {
    if (!RaceTape::LiveInput()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    view.ShowGetCoinsAndFuelWindow(false);
}

void GUIModel::SetCurrency(int total) {
    currency = total;
    view.SetCurrencyText(std::to_string(total));
}

void GUIModel::SetGameResultWindow(int enemy, int distance, int collected, bool isEndless, float timeToShow,
                                   float reachedDistance) {
    const Progress::Statistics& statistics = Progress::statistics();
    view.SetResultPayment(enemy, distance, collected, statistics.days, timeToShow);
    view.SetResultPanel(true, timeToShow);
    if (isEndless) {
        view.SetEndlessResult(statistics.distanceMaxReached);
    } else {
        view.SetResultDistanceSlider(reachedDistance, finishPosition);
        view.SetFriendsThumb(finishPosition);
        view.SetPlayerThumb(static_cast<float>(statistics.distanceMaxReachedPrevious),
                            static_cast<float>(statistics.distanceMaxReached), finishPosition);
    }
    if (statistics.days > 1) AdvertWrapper::instance().ShowBanner(AdvertWrapper::BannerPosition::Bottom, "SetGameResultWindow");
}
