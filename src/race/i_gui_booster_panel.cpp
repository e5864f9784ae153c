#include "race/i_gui_booster_panel.h"

#include "audio/audio.h"
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "race/race_logic.h"
#include "race/race_tape.h"
#include "services/advert_wrapper.h"
#include "services/analytics_event.h"
#include "services/analytics_manager.h"
#include "vehicle/car_controller.h"

#include <string>

namespace {

constexpr engine::Color kPriceColor{1, 0.92156863f, 0.015686275f, 1};
// Where an out-of-stock block keeps its (hidden) price.
constexpr engine::Vec3 kPriceRest{-13.6f, -19.3f, 0};
// With revive boosters the revive button's face sits lower.
constexpr engine::Vec3 kReviveStockFace{0, -25, 0};

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void Show(engine::Component* part, bool on) {
    if (part) part->gameObject().SetActive(on);
}

engine::GameObject* Badge(const IGUIBoosterPanel::Block& block) {
    return block.stockText ? block.stockText->gameObject().parent() : nullptr;
}

void CountBoosterUsed() {
    Progress::Statistics& statistics = Progress::statistics();
    saturating::AddTo(statistics.boostersUsed, 1);
    GameCenter::Instance().CheckQuartermaster(statistics.boostersUsed);
}

}  // namespace

void IGUIBoosterPanel::Init(int restoreStock, int berserkerStock, int reviveStock, Action buyRestore,
                            Action buyBerserker, Action buyRevive) {
    haveRestore = restoreStock;
    haveBerserker = berserkerStock;
    haveRevive = reviveStock;
    BuyRestoreAct = std::move(buyRestore);
    BuyBerserkerAct = std::move(buyBerserker);
    BuyReviveAct = std::move(buyRevive);
    AttachEvents();
}

void IGUIBoosterPanel::SetUpForRace() {
    const Progress::Game& game = Progress::game();
    auto car = [] {
        RaceLogic* race = RaceLogic::instance();
        return race ? race->car.Get() : nullptr;
    };
    Init(
        game.boostRepair, game.boostBerserk, game.boostRevive,
        [car] {
            if (CarController* c = car()) ++c->BestoreCharge;
        },
        [car] {
            if (CarController* c = car()) ++c->BerserkerCharge;
        },
        [] {
            if (RaceLogic* race = RaceLogic::instance()) race->SetRevive();
        });
}

void IGUIBoosterPanel::AttachEvents() {
    if (ButNoVideoClose)
        ButNoVideoClose->onClick.Add([this] {
            Audio::PlayAction(Audio::Action::OnClickExit);
            Show(NoVideo, false);
        });
    if (restore.buyBtn) restore.buyBtn->onClick.Add([this] { PressBuyRestore(); });
    if (berserker.buyBtn) berserker.buyBtn->onClick.Add([this] { PressBuyBerserker(); });
    if (restore.videoBtn) restore.videoBtn->onClick.Add([this] { videoCallRestore(); });
    if (berserker.videoBtn) berserker.videoBtn->onClick.Add([this] { videoCallBerserker(); });
    if (_buyReviveBtn) _buyReviveBtn->onClick.Add([this] { BuyRevive(); });
}

void IGUIBoosterPanel::ShowBoosters(bool show) {
    offering = show;
    if (!show) {
        if (backAnim) backAnim->Play(kHideClip);
        for (Block* block : {&berserker, &restore})
            if (block->showed && !block->buyed && block->anim) block->anim->Play(kHideClip);
        StartRoutine(HideLater());
        return;
    }
    Show(restore.videoBtn, false);
    Show(berserker.videoBtn, false);
    // The panel is new in every race, so the doubling happens once.
    const int factor = Progress::game().tripIsEnded ? kEndlessPriceFactor : 1;
    restore.price = kRestorePrice * factor;
    berserker.price = kBerserkerPrice * factor;
    Show(_back, true);
    ShowBlock(restore, haveRestore);
    ShowBlock(berserker, haveBerserker);
    if (goBtn) goBtn->Play(kGoClip);
}

engine::Routine IGUIBoosterPanel::HideLater() {
    // The charge bars and prices do not shrink with their buttons: left up, they would float over
    // the race once the background is gone.
    co_await engine::WaitRealSeconds{kHideClipLength};
    Show(restore.holder, false);
    Show(berserker.holder, false);
    co_await engine::WaitRealSeconds{kHideDelay - kHideClipLength};
    Show(_back, false);
    if (goBtn) Show(&goBtn->gameObject(), false);
}

void IGUIBoosterPanel::ShowBlock(Block& block, int stock) {
    block.charge = 0;
    block.buyed = false;
    Show(block.holder, true);
    if (block.slider) block.slider->SetValue(0, false);
    if (block.buyBtn) {
        Show(block.buyBtn, true);
        block.buyBtn->SetInteractable(true);
        block.buyBtn->gameObject().transform().SetLocalScale({1, 1});
    }
    if (stock <= 0) {
        PriceLook(block);
    } else {
        Show(block.buyBtnNEW, true);
        Show(block.priceText, true);
        // Shown, the label reads the booster's price rather than whatever it was made with.
        if (block.priceText) block.priceText->SetText(std::to_string(block.price));
        Show(block.coin, true);
        Show(Badge(block), true);
        RefreshText(block.stockText, stock, false);
        if (block.textNEW) block.textNEW->SetText(StringExtensions::Localize("USE"));
    }
    block.showed = true;
}

// Out of stock a press does nothing, so the block offers nothing: no price, no coin, no stock.
// The price is still made ready, in its colour and place.
void IGUIBoosterPanel::PriceLook(Block& block) {
    if (block.priceText) {
        block.priceText->SetColor(kPriceColor);
        block.priceText->gameObject().transform().SetLocalPosition(kPriceRest);
        block.priceText->SetText(std::to_string(block.price));
    }
    Show(block.priceText, false);
    Show(block.coin, false);
    Show(Badge(block), false);
    Show(block.buyBtnNEW, false);
    Show(block.videoBtn, false);
}

void IGUIBoosterPanel::Buy(Block& block, int& stock, const Action& act, bool force) {
    const bool fromStock = !force && stock > 0;
    if (!force) {
        if (block.charge >= kMaxCharges) return;
        // The price is a label here: coins are never taken on this panel.
        if (!fromStock && Progress::game().currency < block.price) return;
    }
    act();
    ++block.charge;
    const bool full = block.charge >= kMaxCharges;
    if (block.slider) block.slider->SetValue(static_cast<float>(block.charge) / kMaxCharges, false);
    if (full) {
        block.buyed = true;
        block.showed = false;
    }
    if (block.buyBtn) block.buyBtn->SetInteractable(!full);
    if (fromStock) {
        --stock;
        if (stock != 0) {
            if (&block == &berserker) Show(block.buyBtnNEW, true);
            RefreshText(block.stockText, stock, full);
        } else {
            PriceLook(block);
            RefreshText(block.priceText, block.price, full);
            // The other block, out of stock too and still open, is brought to the same look.
            Block& other = &block == &restore ? berserker : restore;
            const int otherStock = &block == &restore ? haveBerserker : haveRestore;
            if (otherStock == 0 && other.showed && !other.buyed) {
                RefreshText(other.priceText, other.price, false);
                Show(Badge(other), false);
            }
        }
    } else {
        RefreshText(block.priceText, block.price, full);
    }
    Audio::PlayAction(&block == &restore ? Audio::Action::OnUseHealth : Audio::Action::OnUseBerzerk);
    CountBoosterUsed();
}

void IGUIBoosterPanel::RefreshText(engine::Text* text, int value, bool full) {
    if (full) {
        for (engine::GameObject* up = text ? text->gameObject().parent() : nullptr; up; up = up->parent())
            if (auto* anim = up->GetComponent<engine::Animation>(); anim && anim->clip(kFullClip)) {
                anim->Play(kFullClip);
                break;
            }
    } else if (text && value > 0) {
        text->SetText(std::to_string(value));
    }
    SaveChanges();
}

void IGUIBoosterPanel::ShowRevive(int price, bool show) {
    if (_buyReviveBtn && show) {
        _buyReviveBtn->SetInteractable(true);
        Show(_buyReviveBtn, true);
        engine::GameObject& button = _buyReviveBtn->gameObject();
        if (haveRevive > 0 && button.childCount() > 0) button.child(0)->transform().SetLocalPosition(kReviveStockFace);
        if (reviveAnim) reviveAnim->Play(kReviveClip);
    } else if (_buyReviveBtn && _buyReviveBtn->interactable()) {
        _buyReviveBtn->SetInteractable(false);
        if (reviveAnim) reviveAnim->PlayBackward(kReviveClip);
    }
    if (price != 0) revivePrice = price;
    RefreshRevive();
}

void IGUIBoosterPanel::RefreshRevive() {
    if (_reviveText)
        _reviveText->SetText(haveRevive > 0 ? "x" + std::to_string(haveRevive) : std::to_string(revivePrice));
    SaveChanges();
}

void IGUIBoosterPanel::PressBuyRestore() {
    if (RaceTape::Pass(RaceAction::PanelRestore) && haveRestore > 0) BuyRestore(false);
}

void IGUIBoosterPanel::PressBuyBerserker() {
    if (RaceTape::Pass(RaceAction::PanelBerserker) && haveBerserker > 0) BuyBerserker(false);
}

void IGUIBoosterPanel::BuyRevive() {
    if (!RaceTape::Pass(RaceAction::Revive)) return;
    if (!isReviveBuyed) {
        RaceLogic* race = RaceLogic::instance();
        const bool fromStock = haveRevive > 0;
        if (fromStock && race) race->ForMeReviveDo();
        BuyReviveAct();
        if (!fromStock) {
            if (race) race->BuyRevive();
        } else {
            --haveRevive;
            if (race) race->ForMeRevivePosle();
        }
        isReviveBuyed = true;
        if (_buyReviveBtn) _buyReviveBtn->SetInteractable(false);
        CountBoosterUsed();
    }
    RefreshRevive();
}

void IGUIBoosterPanel::videoCallRestore() {
    // A replay brings the video's booster from its tape; no video plays.
    if (!RaceTape::LiveInput()) return;
    engine::Ref<IGUIBoosterPanel> self(this);
    AdvertWrapper::instance().ShowTarnVideo(
        [self](bool shown) {
            if (IGUIBoosterPanel* panel = self.Get()) panel->FinVideoRestore(shown);
        },
        [self] {
            if (IGUIBoosterPanel* panel = self.Get()) Show(panel->NoVideo, true);
        }, nullptr, kRestorePlacement);
}

void IGUIBoosterPanel::videoCallBerserker() {
    if (!RaceTape::LiveInput()) return;
    engine::Ref<IGUIBoosterPanel> self(this);
    AdvertWrapper::instance().ShowTarnVideo(
        [self](bool shown) {
            if (IGUIBoosterPanel* panel = self.Get()) panel->FinVideoBerserker(shown);
        },
        [self] {
            if (IGUIBoosterPanel* panel = self.Get()) Show(panel->NoVideo, true);
        }, nullptr, kBerserkerPlacement);
}

void IGUIBoosterPanel::FinVideoRestore(bool shown) {
    if (!RaceTape::Pass(RaceAction::VideoRestore, shown ? 1 : 0)) return;
    if (shown) {
        BuyRestore(true);
        AnalyticsManager::LogEvent(Vantiro::Analytics::AnalyticsEvent::boosters_video::armor);
    }
    FinVideo(shown);
}

void IGUIBoosterPanel::FinVideoBerserker(bool shown) {
    if (!RaceTape::Pass(RaceAction::VideoBerserker, shown ? 1 : 0)) return;
    if (shown) {
        BuyBerserker(true);
        AnalyticsManager::LogEvent(Vantiro::Analytics::AnalyticsEvent::boosters_video::berserker);
    }
    FinVideo(shown);
}

void IGUIBoosterPanel::FinVideo(bool) {
    Audio::Resume();
    Audio::ResumeBackgroundMusic();
}

void IGUIBoosterPanel::SaveChanges() {
    Progress::Game& game = Progress::game();
    game.boostRepair = haveRestore;
    game.boostBerserk = haveBerserker;
    game.boostRevive = haveRevive;
}
