/*
 * Drives the widgets of the coins-and-fuel window and runs its fuel video offer. Init wires the
 * buttons to the controller, except the video slot, which OnVideoClick handles here; the
 * controller's side then answers through the Set methods. While the main panel is active, Update
 * refreshes the fuel count, the video wait and, on the fuel side, the barrel. `shownFuel_`,
 * `shownVideoSeconds_` and `videoReady_` remember what was last shown, so widgets are touched only
 * on a change. SetSlotsInteractable is where prices, video readiness and infinite fuel meet to
 * decide which slots can be pressed.
 */
#include "garage/windows/get_coins_and_fuel_view.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/i_get_coins_and_fuel_controller.h"
#include "garage/windows/video_offer_wait.h"
#include "garage/windows/video_sound.h"
#include "garage/windows/video_stamp.h"
#include "garage/windows/window_widgets.h"
#include "progress/game_energy.h"
#include "progress/price_config.h"
#include "progress/progress.h"
#include "services/analytics_manager.h"

#include <algorithm>
#include <string>

namespace {

engine::DateTime Now() { return engine::Engine::Get().clock().Now(); }

bool Infinite() { return Progress::gameEnergy().isInfinite; }

// A pack's amount and price as the fuel settings give them; 0 where they give none.
int PackValue(const std::vector<int>& list, std::size_t slot) { return slot < list.size() ? list[slot] : 0; }

// A slot needs both an amount and a price above 0. With three amounts configured, slot 3 reads 0
// and is not for sale.
bool PackForSale(std::size_t slot) {
    return PackValue(GameEnergy::Values(), slot) > 0 && PackValue(GameEnergy::Prices(), slot) > 0;
}

// The reward reaches the player even when the window went while the video played.
void GrantVideoFuel() {
    GameEnergy::AddFuel(GetCoinsAndFuelView::kVideoFuel);
    AnalyticsManager::LogEvent(Vantiro::Analytics::AnalyticsEvent::fuel::video);
    // ReadVideoCooldown reads this stamp back. Without it the slot would count no wait for the
    // video just watched.
    Progress::game().lastVideoWatchedTimeGetFuel = video_stamp::Format(Now());
}

// The fill's top anchor is a fraction of its parent's height, so 0.25 puts its top edge a quarter
// of the way up; the clamp keeps it inside the parent.
void SetFill(engine::RectTransform* fill, float fraction) {
    if (fill) fill->anchorMax.y = std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

// Call it before the first frame that should refresh the window, as Update does nothing until
// `controller_` is set. Each call adds handlers to the buttons, so one call per view is enough.
void GetCoinsAndFuelView::Init(IGetCoinsAndFuelController& controller) {
    controller_ = &controller;
    _currencyBtn->onClick.Add([this] { controller_->OnCurrenncyClick(); });
    _fuelBtn->onClick.Add([this] { controller_->OnFuelClick(); });
    _closeBtn->onClick.Add([this] { controller_->OnCloseClick(); });
    _closeVideoBtn->onClick.Add([this] { controller_->OnCloseVideoBtnClick(); });
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (slot == kVideoSlot) {
            _fuelBtns[slot]->onClick.Add([this] { OnVideoClick(); });
            continue;
        }
        // The object name is the pack's number the controller expects, so renaming a slot button
        // in the scene changes which pack it asks for.
        _fuelBtns[slot]->onClick.Add([this, name = _fuelBtns[slot]->gameObject().name()] {
            controller_->OnGetFuelClick(name);
        });
    }
    if (focus) focus->onCancel.Add([this] { controller_->OnCloseClick(); });
    if (noticeFocus) noticeFocus->onCancel.Add([this] { controller_->OnCloseVideoBtnClick(); });
    ReadVideoCooldown();
}

void GetCoinsAndFuelView::SetMainPanel(bool enable) { _mainPanel->SetActive(enable); }

void GetCoinsAndFuelView::SetTab(engine::Button* tab, bool selected) {
    if (auto* face = tab->gameObject().GetComponent<engine::Image>())
        face->SetColor(selected ? window_widgets::kGold : window_widgets::kPaper);
}

// This leaves the fuel side alone, as SetFuelContent leaves this one: switching tabs takes a call
// to each.
void GetCoinsAndFuelView::SetCurrencyContent(bool enable) {
    _currencyContent->SetActive(enable);
    SetTab(_currencyBtn, enable);
}

void GetCoinsAndFuelView::SetFuelContent(bool enable) {
    _fuelContent->SetActive(enable);
    SetTab(_fuelBtn, enable);
}

void GetCoinsAndFuelView::SetCurrencyText(int value) {
    for (engine::Text* text : _currencyText)
        if (text) text->SetText(std::to_string(value));
}

void GetCoinsAndFuelView::SetFuelText(int value) {
    // Remembered so that Update writes the text again only when the energy differs from it.
    shownFuel_ = value;
    for (engine::Text* text : _fuelText)
        if (text) text->SetText(std::to_string(value));
}

void GetCoinsAndFuelView::SetCurrencyPricesAndValues() {
    // The game sells no coins: the side tells where they are won.
    constexpr const char* kKeys[] = {"Coins are won, never sold:", "In races", "On the fortune wheel", "With the daily bonus"};
    // The index runs over `currencyInfo` and reads `kKeys` too, so both must keep the same length,
    // four.
    for (std::size_t i = 0; i < currencyInfo.size(); ++i)
        if (currencyInfo[i]) currencyInfo[i]->SetText(StringExtensions::Localize(kKeys[i]));
}

void GetCoinsAndFuelView::SetFuelPricesAndValues() {
    const std::vector<int>& values = GameEnergy::Values();
    const std::vector<int>& prices = GameEnergy::Prices();
    const PriceConfig::Energy& energy = PriceConfig::instance().energy;
    // Slots 0 and 1 have no benefit text; slots 2 and 3 take those of packs 3 and 4.
    const std::string* benefits[kSlots] = {nullptr, nullptr, &energy.fuelPack3Benefit, &energy.fuelPack4Benefit};
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const bool video = slot == kVideoSlot;
        const int value = video ? kVideoFuel : PackValue(values, slot);
        if (_fuelValues[slot]) _fuelValues[slot]->SetText("+" + std::to_string(value));
        // The video slot has no price to write; a pack that is not for sale shows "-" and
        // SetSlotsInteractable closes its button.
        if (!video && _fuelPrices[slot])
            _fuelPrices[slot]->SetText(PackForSale(slot) ? std::to_string(PackValue(prices, slot)) : "-");
        if (engine::Text* benefit = _fuelBenefits[slot]) {
            const bool shown = benefits[slot] && !benefits[slot]->empty();
            // The text's parent is hidden, not just the text, so an empty benefit leaves no bare
            // frame behind.
            benefit->gameObject().parent()->SetActive(shown);
            if (shown) benefit->SetText(*benefits[slot]);
        }
    }
    SetSlotsInteractable();
}

// Infinite fuel closes all four slots, the video included, and the focus then falls on the close
// button. Must run again whenever prices, `videoReady_` or infinite fuel change, since nothing
// else here updates the buttons' state.
void GetCoinsAndFuelView::SetSlotsInteractable() {
    const bool infinite = Infinite();
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const bool open = slot == kVideoSlot ? videoReady_ : PackForSale(slot);
        _fuelBtns[slot]->SetInteractable(open && !infinite);
    }
    // The focus starts on the free video, else the first pack on sale, else on closing.
    if (!focus) return;
    focus->firstSelected = _closeBtn;
    // The buttons' state set just above decides: with the video waiting and slot 0 unpriced, a
    // priced slot 2 gets the focus.
    for (std::size_t slot : {kVideoSlot, std::size_t{0}, std::size_t{2}, std::size_t{3}}) {
        if (_fuelBtns[slot]->interactable()) {
            focus->firstSelected = _fuelBtns[slot];
            break;
        }
    }
}

void GetCoinsAndFuelView::SetNoVideoPanel(bool enable) { _noVideoPanel->SetActive(enable); }

void GetCoinsAndFuelView::SetNoVideoNotice(Notice notice) {
    const bool coins = notice == Notice::NotEnoughCoins;
    noticeTitle->SetText(StringExtensions::Localize(coins ? "NOT ENOUGH COINS" : "NO VIDEO"));
    noticeText->SetText(StringExtensions::Localize(
        coins ? "Win coins in races, on the fortune wheel and with the daily bonus." : "Try again in a while."));
}

// The numbers are hidden rather than rewritten, and Update stops writing them while fuel is
// infinite.
void GetCoinsAndFuelView::SetInfinityFuelIcon() {
    for (engine::Text* text : _fuelText)
        if (text) text->gameObject().SetActive(false);
    for (engine::GameObject* icon : infinityIcons)
        if (icon) icon->SetActive(true);
    SetSlotsInteractable();
}

void GetCoinsAndFuelView::ReadVideoCooldown() {
    lastTime = video_offer_wait::ReadLastWatched(Progress::game().lastVideoWatchedTimeGetFuel, Now(),
                                                 "GetCoinsAndFuelView", "fuel");
    // -2 matches no real state (-1 is ready, 0 and up is a wait), so the caption is written even
    // if the state is the same as before.
    shownVideoSeconds_ = -2;
    UpdateVideoSlot();
}

void GetCoinsAndFuelView::UpdateVideoSlot() {
    const bool ready = video_offer_wait::ShowWait(lastTime, Now(), kVideoCooldownSeconds, shownVideoSeconds_, videoCaption);
    // The countdown moves each second, but buttons and focus are recomputed only when the offer
    // opens or closes. `videoReady_` starts true, so a first look that finds no wait leaves them
    // to SetFuelPricesAndValues.
    if (videoReady_ != ready) {
        videoReady_ = ready;
        SetSlotsInteractable();
    }
}

void GetCoinsAndFuelView::OnVideoClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // The press guard comes last: a press refused for infinite fuel or a running wait does not use
    // up the 0.2 s interval.
    if (Infinite() || !videoReady_ || !dt.Accept(engine::Engine::Get().clock().RealTime())) return;
    AdvertWrapper::instance().HideBanner();
    auto resume = PauseSoundForVideo();
    // The video can outlast the window, so the callbacks hold this reference and look the view up
    // again instead of capturing `this`.
    engine::Ref<GetCoinsAndFuelView> self(this);
    if (!requestVideo) return;
    requestVideo(
        [self, resume](bool watched) {
            // The grant stores the new time before ReadVideoCooldown reads it; the other way round
            // the slot would show the old wait. An unfinished video grants nothing and stores no
            // time.
            if (watched) GrantVideoFuel();
            resume();
            if (GetCoinsAndFuelView* view = self.Get()) view->ReadVideoCooldown();
        },
        [self, resume] {
            resume();
            GetCoinsAndFuelView* view = self.Get();
            if (!view) return;
            view->SetNoVideoNotice(Notice::NoVideo);
            view->SetNoVideoPanel(true);
        },
        nullptr, kVideoPlacement);
}

// While the tank is not full, the refill countdown takes the place of the first pack; once it is
// full, the pack returns. The active flags are checked first, so the swap happens once and not
// each frame.
void GetCoinsAndFuelView::UpdateBarrel() {
    const bool infinite = Infinite();
    const int maximum = GameEnergy::GetMaximum();
    // The cast keeps the division from being whole-numbered: 3 units of 5 fill 0.6, not 0. A
    // maximum of 0 shows a full barrel and avoids dividing by it.
    SetFill(barrelLevel, infinite || maximum <= 0 ? 1.0f : static_cast<float>(GameEnergy::GetEnergy()) / maximum);
    engine::GameObject& firstPack = _fuelBtns[0]->gameObject();
    if (!GameEnergy::isEnergyFull()) {
        const float restore = GameEnergy::GetRestoreTime();
        SetFill(_energyFill, restore > 0 ? static_cast<float>(GameEnergy::GetTotalTime() / restore) : 1.0f);
        if (!_fuelTimerBtn->activeSelf()) {
            _fuelTimerBtn->SetActive(true);
            firstPack.SetActive(false);
        }
        // Compared first, so the text is set only when the countdown's wording changes.
        if (const std::string& timer = GameEnergy::NextFuelTimer(); timer != fuelTimerText->text())
            fuelTimerText->SetText(timer);
        return;
    }
    SetFill(_energyFill, 1);
    _fuelTimerBtn->SetActive(false);
    if (!firstPack.activeSelf()) {
        SetFuelPricesAndValues();
        firstPack.SetActive(true);
    }
}

void GetCoinsAndFuelView::Update() {
    // A hidden window does no work; its wait and fuel count catch up on the first frame after it
    // is shown.
    if (!controller_ || !_mainPanel->activeSelf()) return;
    if (!Infinite())
        if (const int fuel = GameEnergy::GetEnergy(); fuel != shownFuel_) SetFuelText(fuel);
    UpdateVideoSlot();
    if (_fuelContent->activeSelf()) UpdateBarrel();
}
