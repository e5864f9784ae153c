/*
 * Draws the upgrades area and passes its button presses to the controller. The model pushes
 * prices, levels and texts in by upgrade type or slot, and each lands in the row arrays that the
 * area's builder has filled; most widgets are checked for null before use. The two panels share
 * one open and close path: closing plays a clip, and the finished callback then hides the object.
 * Init must come before any press, because the handlers call through the stored controller.
 */
#include "garage/upgrades_view.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/i_upgrades_controller.h"
#include "garage/panel_clips.h"
#include "ui/palette.h"

namespace {

using UpgType = UpgradesModel::UpgType;

constexpr int SlotOf(UpgType type) { return UpgradesModel::SlotOf(type); }

// The ink of the panels' texts.

bool Playing(const engine::Animation* anim) {
    // An animation under a hidden object does not count, since the model refuses purchases for as
    // long as anything reports as playing.
    return anim && anim->gameObject().activeInHierarchy() && anim->isPlaying();
}

// Puts a detail panel in at once, with no slide: time 0 of the move-out clip is its tucked pose.
// Stopping first keeps a running slide from moving it on afterwards.
void Tuck(UpgradesView::Detail& detail) {
    if (!detail.anim) return;
    detail.anim->Stop();
    detail.anim->Sample(kMoveOutPanel, 0);
}

}  // namespace

// Level 3 makes the stars at 0, 1 and 2 gold. Zero or less gives none, and anything above five
// gives all five.
void SetStars(const std::array<engine::Image*, UpgradesView::kStars>& stars, int level) {
    for (int i = 0; i < UpgradesView::kStars; ++i)
        if (stars[i])
            stars[i]->SetSprite(UpgradesView::kIcons, i < level ? UpgradesView::kStarGold : UpgradesView::kStarEmpty);
}

void UpgradesView::Init(IUpgradesController& controller) {
    controller_ = &controller;
    // Wiring twice would add every handler again, and one press would then act twice. A later Init
    // can still change the controller, because the handlers read it at the moment of the press.
    if (!wired_) Wire();
    wired_ = true;
    ApplyCaptions();
}

void UpgradesView::ApplyCaptions() {
    for (const Caption& caption : captions)
        if (caption.text) caption.text->SetText(StringExtensions::Localize(caption.key));
}

// The buy table is in slot order, which differs from the enum's order: launcher comes before
// armor.
void UpgradesView::Wire() {
    // By slot: gun, launcher, armor, recharger, ram.
    void (IUpgradesController::*const buys[UpgradesModel::kItems])() = {
        &IUpgradesController::OnGunClick, &IUpgradesController::OnLauncherClick, &IUpgradesController::OnArmorClick,
        &IUpgradesController::OnRechargerClick, &IUpgradesController::OnRamClick};
    for (int slot = 0; slot < UpgradesModel::kItems; ++slot) {
        Row& row = rows[slot];
        const auto buy = buys[slot];
        if (row.buyBtn) row.buyBtn->onClick.Add([this, buy] { (controller_->*buy)(); });
        if (row.showBtn) {
            // The button object's name is what the model parses into a slot, so it must be "1" to
            // "5" in slot order. The lambda keeps its own copy of the string.
            const std::string& name = row.showBtn->gameObject().name();
            row.showBtn->onClick.Add([this, name] { controller_->OnShowUpgrade(name); });
        }
        if (FixedRow& fixed = superCarRows[slot]; fixed.showBtn) {
            const std::string& name = fixed.showBtn->gameObject().name();
            fixed.showBtn->onClick.Add([this, name] { controller_->OnShowSuperCarUpgrade(name); });
        }
    }
    for (Panel* panel : {&upgrades, &superCar}) {
        // The same callback serves both panels; the captured pointer tells which one finished.
        if (panel->anim)
            panel->anim->onFinished.Add([this, panel](const std::string& clip) { PanelFinished(*panel, clip); });
    }
}

// The clip runs forward to close and backward to open. A closing panel stays active until
// PanelFinished hides it, so the slide can be seen.
void UpgradesView::SetPanel(Panel& panel, bool enable) {
    if (!panel.object) return;
    panel.open = -1;
    if (enable) {
        ApplyCaptions();
        // Reopening during a close cancels the pending hide; otherwise the end of the clip would
        // switch off a panel that has just been opened.
        panel.closing = false;
        panel.object->SetActive(true);
        if (panel.anim) panel.anim->PlayBackward(kCustomPanelAnim);
        return;
    }
    // A hidden panel stays hidden: its clip would not run and would hold the area's buttons.
    if (!panel.object->activeInHierarchy() || !panel.anim) {
        // With no slide to wait for, the work of PanelFinished is done right here.
        panel.closing = false;
        for (Detail& detail : panel.details) Tuck(detail);
        panel.object->SetActive(false);
        return;
    }
    panel.closing = true;
    panel.anim->Play(kCustomPanelAnim);
}

void UpgradesView::PanelFinished(Panel& panel, const std::string& clip) {
    // Opening ends with the same clip name as closing, so the flag is what tells them apart.
    if (!panel.closing || clip != kCustomPanelAnim) return;
    panel.closing = false;
    // Details are tucked once the panel has slid away, ready for the next opening.
    for (Detail& detail : panel.details) Tuck(detail);
    panel.object->SetActive(false);
}

void UpgradesView::SetUpgradesPanel(bool enable) { SetPanel(upgrades, enable); }

void UpgradesView::SetSuperCarUpgradesPanel(bool enable) { SetPanel(superCar, enable); }

// These setters turn the upgrade into its slot, as the rows are not in enum order: armor is type 1
// but row 2.
void UpgradesView::SetGunPrice(int price) { SetPrice(SlotOf(UpgType::gun), price); }
void UpgradesView::SetArmorPrice(int price) { SetPrice(SlotOf(UpgType::armor), price); }
void UpgradesView::SetLauncherPrice(int price) { SetPrice(SlotOf(UpgType::launcher), price); }
void UpgradesView::SetRechargerPrice(int price) { SetPrice(SlotOf(UpgType::recharger), price); }
void UpgradesView::SetRamPrice(int price) { SetPrice(SlotOf(UpgType::ram), price); }

// A price for sale shows its number, the coin and a live button. One not for sale leaves the text
// empty, hides the coin and keeps the button visible but disabled.
void UpgradesView::SetPrice(int slot, int price) {
    Row& row = rows[slot];
    const bool forSale = GarageShopData::ForSale(price);
    // Undoes the maximum layout first, in case the row showed it before.
    PriceAsMaximum(row, false);
    if (row.priceText) row.priceText->SetText(forSale ? std::to_string(price) : std::string());
    if (row.coin) row.coin->SetActive(forSale);
    if (row.buyBtn) {
        // SetMaxPrice hides the button, so it has to be switched on again here.
        row.buyBtn->gameObject().SetActive(true);
        row.buyBtn->SetInteractable(forSale);
    }
    ApplyItemButtonLook(row.buyImage, row.buyText, ItemButtonLook::Buy);
}

void UpgradesView::SetMaxPrice(UpgType type) {
    Row& row = rows[SlotOf(type)];
    PriceAsMaximum(row, true);
    if (row.priceText) row.priceText->SetText(StringExtensions::Localize("MAXIMUM"));
    if (row.coin) row.coin->SetActive(false);
    if (row.buyBtn) row.buyBtn->gameObject().SetActive(false);
}

// Both branches set the rectangle, alignment, font size and colour, so a row can go either way
// without keeping anything from the other state. A row without a price text is left alone, plate
// included.
void UpgradesView::PriceAsMaximum(Row& row, bool maximum) {
    if (!row.priceText) return;
    engine::RectTransform& rect = engine::RectOf(row.priceText->gameObject());
    if (row.maxPlate) row.maxPlate->SetActive(maximum);
    if (maximum) {
        rect.Stretch(0, 0, 0, kPriceRoom);
        row.priceText->alignment = engine::TextAnchor::MiddleCenter;
        row.priceText->fontSize = kMaximumFontSize;
        row.priceText->SetColor(kMaximumColor);
    } else {
        rect.Stretch(kCoinRoom, kButtonRoom, 0, 0);
        row.priceText->alignment = engine::TextAnchor::MiddleLeft;
        row.priceText->fontSize = kPriceFontSize;
        row.priceText->SetColor(kInk);
    }
}

void UpgradesView::SetGunProgress(int level) { SetStars(rows[SlotOf(UpgType::gun)].stars, level); }
void UpgradesView::SetArmorProgress(int level) { SetStars(rows[SlotOf(UpgType::armor)].stars, level); }
void UpgradesView::SetLauncherProgress(int level) { SetStars(rows[SlotOf(UpgType::launcher)].stars, level); }
void UpgradesView::SetRechargerProgress(int level) { SetStars(rows[SlotOf(UpgType::recharger)].stars, level); }
void UpgradesView::SetRamProgress(int level) { SetStars(rows[SlotOf(UpgType::ram)].stars, level); }

// The move-out clip runs forward to bring a detail out and backward to take it in. An index
// outside the slots, or a detail without an animation, changes nothing.
void UpgradesView::ShowDetail(Panel& panel, int index, bool disable) {
    if (index < 0 || index >= UpgradesModel::kItems) return;
    Detail& detail = panel.details[index];
    if (!detail.anim) return;
    if (disable) {
        detail.anim->PlayBackward(kMoveOutPanel);
        // When rows are swapped the model opens the new one first. With 0 open, showing 2 sets
        // this to 2, and closing 0 afterwards must not clear it.
        if (panel.open == index) panel.open = -1;
    } else {
        detail.anim->Play(kMoveOutPanel);
        panel.open = index;
    }
}

void UpgradesView::ShowItem(int index, bool disable) { ShowDetail(upgrades, index, disable); }

void UpgradesView::ShowSuperCarItem(int index, bool disable) { ShowDetail(superCar, index, disable); }

// Snaps the detail in without a slide; the row itself stays as it is.
void UpgradesView::HideItem(int index) {
    if (index < 0 || index >= UpgradesModel::kItems) return;
    Tuck(upgrades.details[index]);
    if (upgrades.open == index) upgrades.open = -1;
}

// Covers both panels and all their details, so a slide anywhere in the area holds back a purchase.
bool UpgradesView::IsAnimPlaying() const {
    for (const Panel* panel : {&upgrades, &superCar}) {
        if (Playing(panel->anim)) return true;
        for (const Detail& detail : panel->details)
            if (Playing(detail.anim)) return true;
    }
    return false;
}

void UpgradesView::SetItemDetail(int index, std::string_view text) {
    if (index < 0 || index >= UpgradesModel::kItems) return;
    if (engine::Text* detail = upgrades.details[index].text) detail->SetText(text);
}

void UpgradesView::SetSuperCarItem(int index, std::string_view value, int stars, std::string_view detail) {
    if (index < 0 || index >= UpgradesModel::kItems) return;
    FixedRow& row = superCarRows[index];
    if (row.valueText) row.valueText->SetText(value);
    SetStars(row.stars, stars);
    // The detail repeats the row's value on top, then a blank line, then the text passed in.
    if (engine::Text* text = superCar.details[index].text)
        text->SetText(std::string(value) + "\n\n" + std::string(detail));
}
