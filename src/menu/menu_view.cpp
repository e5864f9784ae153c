/*
 * Connects the menu's widgets to the controller and puts on screen what the model decides. The
 * scene must fill the widget pointers before Init, which binds the buttons and may start a region
 * check. Update then polls that check and scrolls the credits while they are open. Options,
 * consent and language windows are opened here without asking the controller. Once a reset is
 * done, a flag kept here makes the reset button stay cleared when the settings reopen or the
 * language changes.
 */
#include "menu/menu_view.h"

#include "audio/audio.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/debug_console_request.h"
#include "game/flow/string_extensions.h"
#include "garage/panel_clips.h"
#include "menu/i_menu_controller.h"
#include "menu/menu_model.h"
#include "progress/progress.h"
#include "services/region_check_settings.h"
#include "settings/settings_screen.h"
#include "ui/store_notice.h"

namespace {

constexpr const char* kSupportAddress = "support@vantiro.example";
constexpr const char* kDailyBonusScene = "daily";
// The reset button once the progress is gone.
constexpr engine::Color kClearedTint{9 / 255.0f, 92 / 255.0f, 185 / 255.0f, 1};

}  // namespace

// The handler reads controller_ at the moment of the press, and the member pointer still calls the
// controller's override. The controller must therefore live as long as the buttons can be pressed.
void MenuView::Bind(engine::Button* button, void (IMenuController::*press)()) {
    button->onClick.Add([this, press] { (controller_->*press)(); });
}

// Called from the model's constructor, so the controller is only stored here and first called on a
// press.
void MenuView::Init(IMenuController& controller) {
    controller_ = &controller;
    Bind(_settingsBtn, &IMenuController::OnSettingsClick);
    Bind(_closeBtn, &IMenuController::OnCloseClick);
    Bind(_musicBtn, &IMenuController::OnMusicClick);
    Bind(_ghostBtn, &IMenuController::OnGhostClick);
    Bind(_soundBtn, &IMenuController::OnSoundClick);
    Bind(_creditsBtn, &IMenuController::OnCreditsClick);
    Bind(_resetBtn, &IMenuController::OnResetClick);
    Bind(_resetYesBtn, &IMenuController::OnResetYesClick);
    Bind(_resetNoBtn, &IMenuController::OnResetNoClick);
    Bind(_playBtn, &IMenuController::OnPlayClick);
    Bind(_playEndlessBtn, &IMenuController::OnPlayEndlessClick);
    Bind(_achBtn, &IMenuController::OnAchClick);
    Bind(_scoresBtn, &IMenuController::OnScoreClick);
    _consentYesBtn->onClick.Add([this] { controller_->OnConsentAnswer(true); });
    _consentNoBtn->onClick.Add([this] { controller_->OnConsentAnswer(false); });
    // This button and the next three are handled by the view alone, so they play their own click
    // sounds; for the bound ones the model does that.
    _optionsBtn->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        // A language chosen there relabels the menu once it closes.
        SettingsScreen::Open([this] { SetLanguage(Progress::levels().Lang); });
    });
    _consentBtn->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        // No platform consent service on the desktop: the game's own window asks.
        SetConsentWindow(true);
    });
    _languageBtn->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        SetLanguagePanel(true);
    });
    _languageCloseBtn->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClickExit);
        SetLanguagePanel(false);
    });
    // The index is captured by value and ties each flag to its language: flag 2 sends
    // kLanguages[2], "en".
    for (std::size_t i = 0; i < _flagBtns.size(); ++i)
        _flagBtns[i]->onClick.Add([this, i] { controller_->OnLanguageClick(kLanguages[i]); });

    const Progress::Game& game = Progress::game();
    engine::Log::Info("do Progress.game.GDPRads ====> {}", game.GDPRads);
    // The consent button waits for the region check's answer; young players never see it.
    ShowConsentButton(false);
    // Sixteen is the first age checked. At 15 or below no check is created, so Update has nothing
    // to poll and the button stays hidden.
    if (game.yourAge > 15) {
        const RegionCheckSettings& region = RegionCheckSettings::Instance();
        regionCheck_ = std::make_unique<RegionCheck>(region.geolocationAddress, region.timeoutMs);
    }
    StringExtensions::UseChosenLanguage();
}

void MenuView::OnEnable() {
    _versionLabel->SetText("v." + Progress::settings().Version + "    " + kSupportAddress);
    ShowFlag(engine::Engine::Get().localization().currentLanguage());
    CheckDailyBonus();
    store_notice::ShowOnce();
}

void MenuView::CheckDailyBonus() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    // The time comes from the engine's clock and is compared with the last take stored in the
    // progress.
    if (!MenuModel::IsDailyBonusDue(engine::Engine::Get().clock().Now(), Progress::levels().TakeDate)) return;
    // The bonus is its own scene; a build without it has nothing to offer.
    if (scenes.HasScene(kDailyBonusScene)) scenes.LoadScene(kDailyBonusScene, engine::LoadSceneMode::Additive);
}

void MenuView::Update() {
    // Polled each frame until an answer is there. Only Reached shows the consent button; any other
    // outcome leaves it hidden. Dropping the check afterwards makes this run once.
    if (regionCheck_ && regionCheck_->state() != RegionCheck::State::Pending) {
        if (regionCheck_->state() == RegionCheck::State::Reached) ShowConsentButton(true);
        regionCheck_.reset();
    }
    if (!_creditsOpen || _isCreditsClicked) return;
    engine::RectTransform& text = engine::RectOf(*_creditsText);
    engine::Vec2 at = text.anchoredPosition();
    // Tested before the step, so the last step may carry the text slightly past the end, where it
    // then rests.
    if (at.y > kCreditsEnd) return;
    // The scroll speeds up until the text has gone by.
    _moveDelta += kCreditsAcceleration;
    // The step grows by 0.0005 each frame: 0.0005, 0.0010, 0.0015 and so on. The 690 units from
    // -345 to 345 thus take about 1,660 frames, so the duration follows the frame rate.
    at.y += _moveDelta;
    text.SetAnchoredPosition(at);
}

float MenuView::creditsHeight() const { return engine::RectOf(*_creditsText).anchoredPosition().y; }

void MenuView::ShowConsentButton(bool on) {
    _consentBtn->gameObject().SetActive(on);
    // Credits stand alone in the middle of their row, or share it with the consent button.
    engine::RectTransform& credits = engine::RectOf(_creditsBtn->gameObject());
    credits.SetAnchoredPosition({on ? -kRowSpread : 0.0f, credits.anchoredPosition().y});
    engine::RectTransform& consent = engine::RectOf(_consentBtn->gameObject());
    // Only the x changes; the height of the row stays as the scene laid it out.
    consent.SetAnchoredPosition({kRowSpread, consent.anchoredPosition().y});
}

void MenuView::Focus(engine::Button* button) {
    // Without a current event system the focus is simply left alone.
    if (engine::EventSystem* events = engine::EventSystem::current()) events->focus().SetFocus(*button);
}

void MenuView::SetSettingsPanel(bool on) { _settingsPanel->SetActive(on); }

// Shows one icon of the pair and hides the other, so the list needs at least two elements. The
// ghost and sound switches work the same way.
void MenuView::SetMusicBtn(bool on) {
    _musicIcons[0]->SetActive(on);
    _musicIcons[1]->SetActive(!on);
}

void MenuView::SetGhostBtn(bool on) {
    _ghostIcons[0]->SetActive(on);
    _ghostIcons[1]->SetActive(!on);
}

void MenuView::SetSoundBtn(bool on) {
    _soundIcons[0]->SetActive(on);
    _soundIcons[1]->SetActive(!on);
}

// Hiding ends early, as the caption then belongs to the page that replaces this one. Showing
// writes the caption again, because the credits may have changed it.
void MenuView::SetSettingsContent(bool on) {
    _settingsContent->SetActive(on);
    if (!on) return;
    _caption->SetText(StringExtensions::Localize("SETTINGS"));
    if (_progressReseted)
        ShowResetDone();
    else
        SetResetBtn(true);
    // Must come after the reset button is restored: SetResetBtn may just have moved the focus
    // there.
    Focus(_musicBtn);
}

void MenuView::SetCredits(bool on) {
    _creditsContent->SetActive(on);
    _creditsOpen = on;
    if (!on) return;
    _caption->SetText(StringExtensions::Localize("CREDITS"));
    engine::RectTransform& text = engine::RectOf(*_creditsText);
    // Each opening starts afresh: the text goes back to its start height, the speed to zero, and
    // an earlier touch no longer holds the scroll.
    text.SetAnchoredPosition({text.anchoredPosition().x, kCreditsStart});
    _moveDelta = 0;
    _isCreditsClicked = false;
    Focus(_closeBtn);
}

// Both questions use the same text field and the same two buttons; only the wording differs, and
// the animations are played for each.
void MenuView::ShowResetConfirmBtns(bool again) {
    _resetBtn->gameObject().SetActive(false);
    _resetQuestion->SetText(StringExtensions::Localize(again ? "Really? All progress will be lost." : "Delete all progress?"));
    _resetQuestion->gameObject().SetActive(true);
    _resetYesBtn->gameObject().SetActive(true);
    _resetNoBtn->gameObject().SetActive(true);
    for (engine::Animation* anim : _resetAnims) anim->Play(kMoveOutPanel);
    // The safe answer has the focus.
    Focus(_resetNoBtn);
}

void MenuView::SetResetBtn(bool on) {
    _resetQuestion->gameObject().SetActive(false);
    _resetYesBtn->gameObject().SetActive(false);
    _resetNoBtn->gameObject().SetActive(false);
    _resetBtn->gameObject().SetActive(on);
    // Focus moves only if the settings content is really visible, so a button on a hidden page
    // does not take it.
    if (on && _settingsContent->activeInHierarchy()) Focus(_resetBtn);
}

// May be called repeatedly: reopening the settings or changing the language comes back here, and
// each call sets the same final state.
void MenuView::ShowResetDone() {
    _resetQuestion->gameObject().SetActive(false);
    _resetYesBtn->gameObject().SetActive(false);
    _resetNoBtn->gameObject().SetActive(false);
    _resetBtn->gameObject().SetActive(true);
    _resetBtn->colors.disabled = engine::Color::White();
    if (auto* image = _resetBtn->gameObject().GetComponent<engine::Image>()) image->SetColor(kClearedTint);
    _resetBtn->SetInteractable(false);
    if (auto* label = _resetBtn->gameObject().GetComponentInChildren<engine::Text>())
        label->SetText(StringExtensions::Localize("CLEARED"));
    _progressReseted = true;
}

// Expects the new language to be in effect already, as it only looks the stored keys up again. The
// window's caption depends on the page that is open.
void MenuView::SetLanguage(std::string_view lang) {
    ShowFlag(lang);
    for (auto& [text, key] : _localized) text->SetText(StringExtensions::Localize(key));
    _caption->SetText(StringExtensions::Localize(_creditsOpen ? "CREDITS" : "SETTINGS"));
    if (_progressReseted) ShowResetDone();
}

void MenuView::ShowFlag(std::string_view lang) {
    // A language outside kLanguages matches no entry and leaves all the flag icons hidden.
    for (std::size_t i = 0; i < _flagIcons.size(); ++i) _flagIcons[i]->SetActive(kLanguages[i] == lang);
}

void MenuView::SetLanguagePanel(bool on) {
    _languagePanel->SetActive(on);
    if (!on) return;
    const std::string& current = engine::Engine::Get().localization().currentLanguage();
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == current) Focus(_flagBtns[i]);
}

void MenuView::SetConsentWindow(bool on) { _consentWindow->SetActive(on); }

// Nothing in this class brings the Play button back, so call it only when a scene load follows.
void MenuView::ShowLoading() {
    _playBtn->gameObject().SetActive(false);
    _loading->SetActive(true);
}

void MenuView::OnEscape() { controller_->OnEscape(); }

void MenuView::OnCheatTap() {
    if (!_creditsOpen) return;
    // Taps count only with the credits open. The first seven end here and the eighth raises the
    // request; the counter is not set back, so a later tap raises it again at once.
    if (++cheatCounter_ <= kCheatTaps) return;
    engine::Log::Info("Debug console asked for from the menu's hidden button");
    DebugConsoleRequest::OnRequested.Raise();
    // Out of the credits, then out of the settings.
    controller_->OnCloseClick();
    controller_->OnCloseClick();
}
