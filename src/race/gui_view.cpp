#include "race/gui_view.h"

#include "audio/audio.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/game.h"
#include "game/flow/string_extensions.h"
#include "progress/game_energy.h"
#include "progress/progress.h"
#include "race/gui_fly_icon.h"
#include "race/i_gui_container.h"
#include "race/i_gui_controller.h"
#include "race/race_tape.h"
#include "services/analytics_manager.h"
#include "settings/settings_screen.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kCounterWait = 0.5f;
constexpr float kCounterTick = 0.01f;
constexpr int kCounterSteps = 20;
constexpr float kResultAnimWait = 0.5f;
constexpr float kSliderWait = 4;
constexpr float kSliderStep = 0.005f;

float Delay(float timeToShow) { return timeToShow < 0 ? GUIView::kDefaultDelay : timeToShow; }

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void LogPause(std::string_view what, std::string_view label = {}) {
    AnalyticsManager::LogEvent("pause", what, label, -1);
}

}  // namespace

void GUIView::Init(IGUIController& controller) {
    controller_ = &controller;
    // The interface language follows the player's choice.
    StringExtensions::UseChosenLanguage();
    pauseBtnOff->onClick.Add([this] { controller_->OnPauseClick(); });
    resumeBtn->onClick.Add([this] {
        controller_->OnResumeClick();
        LogPause("resume");
    });
    restartBtn->onClick.Add([this] {
        controller_->OnRestartClick();
        LogPause("restart");
    });
    homeBtn->onClick.Add([this] {
        controller_->OnHomeClick();
        controller_->ShowInterstitialAd();
        LogPause("garage");
    });
    endhimeBtn->onClick.Add([this] { controller_->ShowInterstitialAd(); });
    music.button->onClick.Add([this] {
        controller_->OnMusicClick();
        LogPause("music", Progress::settings().isMusic ? "on" : "off");
    });
    sound.button->onClick.Add([this] {
        controller_->OnSoundClick();
        LogPause("sound", Progress::settings().isSound ? "on" : "off");
    });
    goBtn->onClick.Add([this] { PressGo(); });
    if (settingsBtn) settingsBtn->onClick.Add([] { SettingsScreen::Open(); });
    fuelBtn->onClick.Add([this] { controller_->OnFuelClick(); });
}

void GUIView::PressGo() {
    if (RaceTape::Pass(RaceAction::Go)) controller_->OnGoClick();
}

void GUIView::SetHealthBar(bool car) {
    Show(healthIcons[0], car);
    Show(healthIcons[1], !car);
    engine::GameObject& refresh = refreshSlider->gameObject();
    if (car && refreshDisactived) {
        refreshDisactived = false;
        refresh.SetActive(true);
    } else if (!car && refresh.activeSelf()) {
        refreshDisactived = true;
        refresh.SetActive(false);
    }
}

void GUIView::SetHealthBar(float value, bool car) {
    SetHealthBar(car);
    healthSlider->SetValue(value);
}

void GUIView::SetBossBar(float fraction) {
    if (!bossSlider) return;
    engine::GameObject& bar = bossSlider->gameObject();
    if (fraction < 0) {
        bar.SetActive(false);
        return;
    }
    if (!bar.activeSelf()) bar.SetActive(true);
    bossSlider->SetValue(fraction, false);
}

void GUIView::SetRefreshBar(float value) {
    // On foot the recharge bar stays away until the driver is back in.
    if (refreshDisactived) {
        refreshDisactived = value > 0;
    } else {
        refreshSlider->gameObject().SetActive(value > 0);
    }
    refreshSlider->SetValue(value);
}

void GUIView::PlayBar(engine::Animation* anim, bool& active, float value) {
    if (value > 0 && !active) {
        active = true;
        if (anim) anim->Play(kBarClip);
    } else if (value <= 0 && active) {
        active = false;
        if (anim) anim->PlayBackward(kBarClip);
    }
}

void GUIView::SetBerserkerBar(float value) {
    PlayBar(berserkerAnim, isBerserkerActive, value);
    berserkerSlider->SetValue(value);
}

void GUIView::SetTripleRocketsBar(float value) {
    PlayBar(rocketsAnim, isRocketsActive, value);
    rocketsSlider->SetValue(value);
}

void GUIView::SetCurrencyText(std::string_view text) { currencyText->SetText(text); }

void GUIView::SetPlayerProgress(float value) { playerSlider->SetValue(value); }

void GUIView::PlaceOnSlider(engine::GameObject* marker, engine::Slider* slider, float fraction, std::optional<float> y) {
    if (!marker || !slider) return;
    engine::RectTransform& rect = engine::RectOf(*marker);
    const float width = engine::RectOf(slider->gameObject()).rect().width;
    rect.SetAnchoredPosition({fraction * width, y.value_or(rect.anchoredPosition().y)});
}

void GUIView::SetBestThumb(float pos, float maxPos) {
    if (maxPos <= 0) return;
    PlaceOnSlider(bestPositionTransform, playerSlider, std::clamp(pos, 0.0f, maxPos) / maxPos, std::nullopt);
    Show(bestPositionTransform, true);
}

void GUIView::SetEndlessProgress(int currentScore, int bestScore) {
    Show(gameProgressPanel, false);
    Show(endlessProgressPanel, true);
    currentScoreText->SetText(std::to_string(currentScore));
    const bool beaten = currentScore > bestScore || bestScore <= 0;
    bestScoreText->SetText(std::to_string(beaten ? currentScore : bestScore));
}

void GUIView::SetPauseBtnDisable() { pauseBtnOff->SetInteractable(false); }

void GUIView::SetPausePanel(bool enable) {
    // On game time: opened, the race's widgets are put away at once and wait while the game stands;
    // closed, they come back as it runs again.
    if (interfaceAnim) interfaceAnim->PlayBackward(kInterfaceClip);
    Show(pausePanel, enable);
    planText->SetText(StringExtensions::Localize("DAY *", Progress::statistics().days));
    shownFuel_ = -1;
}

void GUIView::SetMusicBtn(bool on) {
    Show(music.icons[0], on);
    Show(music.icons[1], !on);
}

void GUIView::SetSoundBtn(bool on) {
    Show(sound.icons[0], on);
    Show(sound.icons[1], !on);
}

void GUIView::Update() {
    if (!pausePanel || !pausePanel->activeSelf()) return;
    const bool infinite = Progress::gameEnergy().isInfinite;
    Show(infinityIcon, infinite);
    pauseFuelText->gameObject().SetActive(!infinite);
    if (infinite) return;
    // The text is rebuilt only when the fuel changes.
    if (const int fuel = GameEnergy::GetEnergy(); fuel != shownFuel_) {
        shownFuel_ = fuel;
        pauseFuelText->SetText(std::to_string(fuel));
    }
}

void GUIView::SetBoosterPanel(bool enable) {
    // The race's widgets wait off screen behind the panel and come back when it goes.
    if (interfaceAnim && enable) interfaceAnim->Sample(kInterfaceClip, 1);
    if (interfaceAnim && !enable && boosterPanelShown_) interfaceAnim->PlayBackward(kInterfaceClip);
    if (enable && !boosterPanelShown_) engine::Log::Info("booster panel shown");
    boosterPanelShown_ = enable;
    // Gone with the panel, 2 s after the press; pressed once, it takes no second press meanwhile.
    if (enable) Show(&goBtn->gameObject(), true);
    goBtn->SetInteractable(enable);
    if (boosterScope) boosterScope->SetEnabled(enable);
    if (container && container->interface_Boosters) container->interface_Boosters->ShowBoosters(enable);
}

void GUIView::SetRevivePanel(bool enable, int price) {
    if (container && container->interface_Boosters) container->interface_Boosters->ShowRevive(price, enable);
}

engine::Routine GUIView::Counter(engine::Text* text, int current, int need) {
    co_await engine::WaitRealSeconds{kCounterWait};
    if (need > 0) Audio::PlayAction(Audio::Action::OnFortuneScore);
    const int step = (need - current) / kCounterSteps;
    while (current < need && step > 0) {
        current += step;
        text->SetText(std::to_string(current));
        co_await engine::WaitRealSeconds{kCounterTick};
    }
    text->SetText(std::to_string(need));
}

engine::Routine GUIView::PaymentCount(int enemy, int distance, int collected, float timeToShow) {
    co_await engine::WaitRealSeconds{Delay(timeToShow)};
    StartRoutine(Counter(distancePaymentText, 0, distance));
    co_await Counter(allPaymentText, 0, distance);
    StartRoutine(Counter(collectedPaymentText, 0, collected));
    co_await Counter(allPaymentText, distance, distance + collected);
    StartRoutine(Counter(enemyPaymentText, 0, enemy));
    co_await Counter(allPaymentText, distance + collected, distance + collected + enemy);
    OnCountingEnded.Raise();
}

void GUIView::SetResultPayment(int enemy, int distance, int collected, int days, float timeToShow) {
    resultCaption->SetText(StringExtensions::Localize("DAY *", days));
    for (engine::Text* t : {enemyPaymentText, distancePaymentText, collectedPaymentText, allPaymentText}) t->SetText("0");
    StartRoutine(PaymentCount(enemy, distance, collected, timeToShow));
}

engine::Routine GUIView::ShowResultPanel(float timeToShow) {
    co_await engine::WaitRealSeconds{Delay(timeToShow)};
    Show(resultPanel, true);
    if (interfaceAnim) interfaceAnim->Play(kInterfaceClip);
    for (engine::Animation* anim : panelsAnimList)
        if (anim) anim->Play(anim->playAutomatically);
    co_await engine::WaitRealSeconds{kResultAnimWait};
    const Progress::Statistics& statistics = Progress::statistics();
    if (statistics.distanceMaxReachedPrevious < statistics.distanceMaxReached) ShowBestResult();
    Game::OnStateChange(gameState::Finish);
    Audio::PlayAction(Audio::Action::OnMissionFailed);
    onResultShown(*this);
}

void GUIView::SetResultPanel(bool enable, float timeToShow) {
    if (!enable) {
        Show(resultPanel, false);
        return;
    }
    StartRoutine(ShowResultPanel(timeToShow));
}

void GUIView::ShowBestResult() {
    Show(bestResultAnim, true);
    if (auto* anim = bestResultAnim ? bestResultAnim->GetComponent<engine::Animation>() : nullptr)
        anim->Play(anim->playAutomatically);
}

engine::Routine GUIView::RunDistanceSlider(float target) {
    co_await engine::WaitRealSeconds{kSliderWait};
    distanceSlider->SetValue(0);
    const float width = engine::RectOf(distanceSlider->gameObject()).rect().width;
    while (distanceSlider->value() <= target) {
        const float before = distanceSlider->value();
        distanceSlider->SetValue(before + kSliderStep);
        if (distanceSlider->value() <= before) break;
        engine::RectTransform& avatar = engine::RectOf(*playerAvatar);
        const float x = distanceSlider->normalizedValue() * width;
        if (x > avatar.anchoredPosition().x) avatar.SetAnchoredPosition({x, thumbPosY});
        co_await engine::WaitFrames{1};
    }
}

void GUIView::SetResultDistanceSlider(float distance, float finish) {
    Show(&distanceSlider->gameObject(), true);
    Show(endlessBest, false);
    resultSliderPos = finish > 0 ? std::clamp(distance / finish, 0.0f, 1.0f) : 0.0f;
    StartRoutine(RunDistanceSlider(resultSliderPos));
}

void GUIView::SetPlayerThumb(float from, float, float max) {
    const float fraction = max > 0 ? std::clamp(from, 0.0f, max) / max : 0.0f;
    PlaceOnSlider(playerAvatar, distanceSlider, fraction, thumbPosY);
}

void GUIView::SetEndlessResult(int best) {
    Show(&distanceSlider->gameObject(), false);
    Show(endlessBest, true);
    if (auto* text = endlessBest->GetComponentInChildren<engine::Text>(true))
        text->SetText(std::to_string(best) + " " + StringExtensions::Localize("m"));
}

void GUIView::ShowDialogWindow(DialogWindowModel::DialogType type) { dialogWindow_.Open(*this, type); }

bool GUIView::HasWindowOnTop() const {
    return coinsAndFuel_.isOpen() || dialogWindow_.isOpen() || SettingsScreen::current() != nullptr;
}

void GUIView::OnBoosterPanelBack() {
    if (controller_) controller_->OnPauseClick();
}

void GUIView::ShowGetCoinsAndFuelWindow(bool isShowCurrency) { coinsAndFuel_.Open(*this, isShowCurrency); }

void GUIView::FlyIcon(GuiFlyIcon* icon, engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!icon || !camera || !guiCanvas) return;
    const engine::Vec2 size = guiCanvas->rect().size();
    const engine::Vec2 viewport = camera->WorldToViewportPoint(world);
    icon->Fly({viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f});
}

void GUIView::SetCandy(engine::Vec2 position) {
    FlyIcon(CandyIco, position);
    ++CandyNum;
    Show(CandyBar, true);
    CandyText->SetText(std::to_string(CandyNum));
}

void GUIView::SetBerserk(engine::Vec2 position) { FlyIcon(BerserkIco, position); }
void GUIView::SetRefresh(engine::Vec2 position) { FlyIcon(RefreshIco, position); }
void GUIView::SetRockets(engine::Vec2 position) { FlyIcon(RocketsIco, position); }
