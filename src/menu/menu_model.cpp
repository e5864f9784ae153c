/*
 * Turns presses of the menu's buttons into changes of the stored progress, sounds, analytics
 * events and scene loads, and answers through the view. The constructor applies the audio switches
 * and hands itself to the view, whose buttons call back from then on. Which page is open and how
 * far the reset question has got are kept here, and they decide what close and Escape undo. A
 * reset passes two questions before progress is wiped and the menu is loaded again.
 */
#include "menu/menu_model.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "game/flow/game.h"
#include "game/flow/string_extensions.h"
#include "meta/achievements/game_center.h"
#include "meta/daily_bonus/daily_streak.h"
#include "menu/i_menu_view.h"
#include "progress/game_energy.h"
#include "race/tutorial_logic.h"
#include "services/analytics_manager.h"
#include "ui/pop_up_window.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace {

namespace events = Vantiro::Analytics::AnalyticsEvent;

constexpr long long kDailyBonusSeconds = 86'399;
constexpr float kNoFuelMessageSeconds = 3;

void Click() { Audio::PlayAction(Audio::Action::OnClick); }

}  // namespace

// View and settings are held by reference, so both must outlive the model. Init comes last and
// receives this object while its constructor still runs; the fields are already set by then.
MenuModel::MenuModel(IMenuView& view, Progress::Settings& settings, SettingsCallback callBack)
    : _view(view), _settings(settings), _callBack(std::move(callBack)) {
    Audio::SetMusicEnabled(_settings.isMusic);
    Audio::SetSoundEnabled(_settings.isSound);
    _view.Init(*this);
}

bool MenuModel::IsDailyBonusDue(engine::DateTime now, engine::DateTime takeDate) {
    // Strictly greater: a difference of 86,399 seconds is still too early, 86,400 is due, and a
    // negative one never passes.
    return daily_streak::SecondsSince(takeDate, now) > kDailyBonusSeconds;
}

void MenuModel::OnSettingsClick() {
    Click();
    _isSettingsOpened = true;
    _view.SetSettingsPanel(true);
    _view.SetSettingsContent(true);
    // The view keeps no copy of the switches, so their icons are set from the settings at each
    // opening.
    _view.SetMusicBtn(_settings.isMusic);
    _view.SetSoundBtn(_settings.isSound);
    _view.SetGhostBtn(_settings.isGhost);
    AnalyticsManager::LogEvent(events::menu_clicks::settings);
}

void MenuModel::OnMusicClick() {
    Click();
    // The stored switch is flipped first; the audio and the icon are then both set from it, so the
    // three cannot disagree.
    _settings.isMusic = !_settings.isMusic;
    Audio::SetMusicEnabled(_settings.isMusic);
    _view.SetMusicBtn(_settings.isMusic);
}

void MenuModel::OnGhostClick() {
    Click();
    _settings.isGhost = !_settings.isGhost;
    _view.SetGhostBtn(_settings.isGhost);
}

void MenuModel::OnSoundClick() {
    _settings.isSound = !_settings.isSound;
    Audio::SetSoundEnabled(_settings.isSound);
    // After the switch, so that turning the sound on is heard.
    Click();
    _view.SetSoundBtn(_settings.isSound);
}

void MenuModel::OnCreditsClick() {
    Click();
    _isCreditsOpened = true;
    _view.SetSettingsContent(false);
    _view.SetCredits(true);
    AnalyticsManager::LogEvent(events::settings_clicks::credits);
}

void MenuModel::OnResetClick() {
    Click();
    _resetQuestion = ResetQuestion::First;
    _view.ShowResetConfirmBtns(false);
}

// Moves the reset one stage on: First leads to Second, and only Second wipes the progress. With no
// question pending the press does nothing.
void MenuModel::OnResetYesClick() {
    if (_resetQuestion == ResetQuestion::First) {
        // Everything the player has is at stake: asked once more.
        Click();
        _resetQuestion = ResetQuestion::Second;
        _view.ShowResetConfirmBtns(true);
        return;
    }
    if (_resetQuestion == ResetQuestion::Second) ResetGame();
}

void MenuModel::OnResetNoClick() {
    Click();
    _resetQuestion = ResetQuestion::None;
    _view.SetResetBtn(true);
}

// Closes one layer per call. Open credits give way to the settings content and the method ends
// there; otherwise the whole panel closes, dropping a pending reset question. The settings
// callback runs only in that second case.
void MenuModel::OnCloseClick() {
    Audio::PlayAction(Audio::Action::OnClickExit);
    if (_isCreditsOpened) {
        _isCreditsOpened = false;
        _view.SetCredits(false);
        _view.SetSettingsContent(true);
        return;
    }
    if (_resetQuestion != ResetQuestion::None) {
        _resetQuestion = ResetQuestion::None;
        _view.SetResetBtn(true);
    }
    _isSettingsOpened = false;
    _view.SetSettingsPanel(false);
    _callBack(_settings);
}

void MenuModel::OnPlayClick() {
    Click();
    AnalyticsManager::LogEvent(events::menu_clicks::play);
    _view.ShowLoading();
    // Once the comic has been shown, Play goes straight to the garage; before that the comic comes
    // first if its scene exists.
    if (Progress::game().isComicsShowed) {
        Game::LoadLevel(GameScene::Garage);
        return;
    }
    if (engine::Engine::Get().scenes().HasScene(SceneName(GameScene::Comics))) {
        Game::LoadLevel(GameScene::Comics);
        return;
    }
    // No comic in this build: what its own Play does, the lesson race while it is pending.
    if (!TutorialLogic::OnMenuPlayClick()) Game::LoadLevel(GameScene::Garage);
}

void MenuModel::OnPlayEndlessClick() {
    // Asked before anything else: a refusal shows the message for three seconds and leaves the
    // menu as it was, with no loading caption and no event.
    if (!GameEnergy::GetFuelForEndless()) {
        PopUpWindow::Show(StringExtensions::Localize("Not enough fuel!"), kNoFuelMessageSeconds);
        return;
    }
    _view.ShowLoading();
    Game::LoadLevel(GameScene::TripEndless);
    AnalyticsManager::LogEvent(events::menu_clicks::endless);
}

void MenuModel::OnAchClick() {
    Click();
    engine::Log::Info("ShowAchievements");
    GameCenter::Instance().ShowAchievements();
    AnalyticsManager::LogEvent(events::menu_clicks::achievements);
}

void MenuModel::OnScoreClick() {
    Click();
    engine::Log::Info("ShowLeaderBoards");
    GameCenter::Instance().ShowLeaderBoards();
    AnalyticsManager::LogEvent(events::menu_clicks::scores);
}

void MenuModel::OnLanguageClick(std::string_view lang) {
    // The order matters: the choice is stored, then put into effect, and only then does the view
    // look its captions up again.
    Progress::levels().Lang = std::string(lang);
    StringExtensions::UseChosenLanguage();
    _view.SetLanguage(lang);
}

void MenuModel::OnConsentAnswer(bool yes) {
    Click();
    _view.SetConsentWindow(false);
    Progress::Game& game = Progress::game();
    // Set for a no as well as for a yes; the answer itself is kept as the text "1" or "0".
    game.showGDPRads = true;
    game.GDPRads = yes ? "1" : "0";
    engine::Log::Info("posle Progress.game.GDPRads ====> {}", game.GDPRads);
}

// Returns whether the press was used; with the settings closed it is not. Open credits go before a
// pending question. With a question on screen, the first Escape only cancels it and the next
// closes the panel.
bool MenuModel::OnEscape() {
    if (!_isSettingsOpened) return false;
    if (_resetQuestion != ResetQuestion::None && !_isCreditsOpened)
        OnResetNoClick();
    else
        OnCloseClick();
    return true;
}

void MenuModel::ResetGame() {
    // A copy, not a reference, because it must keep its value through the reset and be written
    // back afterwards.
    const std::string lang = Progress::levels().Lang;
    Click();
    Audio::PlayAction(Audio::Action::OnResetProgress);
    // The window's fullscreen choice is the engine's, not progress: it outlives the reset.
    engine::PreferenceStore& prefs = engine::Preferences();
    // An empty optional means the key was not stored, and then none is written after the reset.
    const std::optional<std::int64_t> fullscreen =
        prefs.HasKey(engine::kFullscreenPreferenceKey) ? std::optional(prefs.GetInt(engine::kFullscreenPreferenceKey)) : std::nullopt;
    Progress::GetInstance()->Reset();
    if (fullscreen) prefs.SetInt(engine::kFullscreenPreferenceKey, *fullscreen);
    TutorialLogic::Reset();
    GameEnergy::Reset();
    _resetQuestion = ResetQuestion::None;
    _view.ShowResetDone();
    AnalyticsManager::LogEvent(events::settings_clicks::reset_game_yes);
    // Back in place before the menu loads, since building that scene applies the chosen language
    // and takes its captions from it.
    Progress::levels().Lang = lang;
    StringExtensions::UseChosenLanguage();
    Game::LoadLevel(GameScene::Menu);
}
