/*
 * Turns the end of a spin into a prize. While enabled, it listens to the base wheel's start and
 * end events; the end event carries a sector index, which OnPrize looks up, pays into the progress
 * and saves before it runs the callback, the sound and the analytics. Enabling also enters the
 * wheel's game state and disabling returns to the previous one.
 */
#include "meta/fortune/fortune.h"

#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "meta/fortune/fortune_sector.h"
#include "meta/fortune/fortune_view.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"

#include <optional>

namespace {

namespace events = Vantiro::Analytics::AnalyticsEvent;

// Only these coin amounts are counted.
std::optional<events::fortune> EventOf(const FortuneSector& sector) {
    switch (sector.sectorType) {
        case FortuneSector::SectorType::Coins:
            switch (sector.amount) {
                case 100: return events::fortune::coins_100;
                case 200: return events::fortune::coins_200;
                case 300: return events::fortune::coins_300;
                case 400: return events::fortune::coins_400;
                case 500: return events::fortune::coins_500;
                case 1000: return events::fortune::coins_1000;
                default: return std::nullopt;
            }
        case FortuneSector::SectorType::Berserk: return events::fortune::booster_berserker;
        case FortuneSector::SectorType::Revive: return events::fortune::booster_revive;
        case FortuneSector::SectorType::Repair: return events::fortune::booster_armor;
    }
    // Reached only when `sectorType` holds none of the listed values: the inner switch returns in
    // every branch, so Coins cannot fall through to Berserk.
    return std::nullopt;
}

}  // namespace

std::string_view FortuneSector::NameOf(SectorType type) {
    switch (type) {
        case SectorType::Coins: return "Coins";
        case SectorType::Berserk: return "Berserk";
        case SectorType::Repair: return "Repair";
        case SectorType::Revive: return "Revive";
    }
    return "Coins";
}

bool Fortune::CheckTable() const {
    if (!FortuneBase::CheckTable()) return false;
    // The spin picks an index from `weight` and OnPrize uses it in `sectors`, so the two must
    // match in length. With 8 weights and 6 sectors, landing on index 7 would pay nothing. Awake
    // stores the result, and a false one blocks both the button and the drag.
    if (sectors.size() == weight.size()) return true;
    engine::Log::Error("Fortune: {} sectors but {} weights; the wheel does not spin", sectors.size(), weight.size());
    return false;
}

void Fortune::OnEnable() {
    prize_ = OnSpinEnded.Subscribe([this](int sector) { OnPrize(sector); });
    started_ = OnSpinStarted.Subscribe([] { Audio::PlayAction(Audio::Action::OnSpinFortuneWheel); });
    if (engine::Button* close = btnClose.Get()) close->onClick.Add([this] { Close(); });
    Game::OnStateChange(gameState::Fortune);
    // Taken from the candy count each time the wheel is enabled; while it is false the base
    // refuses button spins and drags alike.
    canSpin = Progress::game().candy > 0;
    AdvertWrapper::instance().HideBanner();
}

void Fortune::OnDisable() {
    prize_.End();
    started_.End();
    // OnEnable adds the close handler anew each time, so without this every reopening would stack
    // another one.
    if (engine::Button* close = btnClose.Get()) close->onClick.Clear();
    Game::OnStateChange(gameState::PrevState);
}

bool Fortune::CanClose() const {
    const FortuneView* view = fortuneView.Get();
    // A missing view counts as no prize on show and does not block closing.
    return !isDraging() && !isSpinning() && (!view || view->hide);
}

void Fortune::Close() {
    if (!CanClose()) return;
    Audio::PlayAction(Audio::Action::OnClickExit);
    gameObject().SetActive(false);
}

void Fortune::OnPrize(int index) {
    const FortuneSector* sector =
        index >= 0 && index < static_cast<int>(sectors.size()) ? sectors[static_cast<std::size_t>(index)].Get() : nullptr;
    // An index out of range or an empty reference ends here, before the save and the callback.
    if (!sector) return;
    engine::Log::Info("You won {} {}", FortuneSector::NameOf(sector->sectorType), sector->amount);
    Progress::Game& game = Progress::game();
    switch (sector->sectorType) {
        // Only coins use the sector's amount. A booster sector adds one whatever its amount says,
        // though the log line above prints that amount.
        case FortuneSector::SectorType::Coins: saturating::AddTo(game.currency, sector->amount); break;
        case FortuneSector::SectorType::Berserk: saturating::AddTo(game.boostBerserk, 1); break;
        case FortuneSector::SectorType::Repair: saturating::AddTo(game.boostRepair, 1); break;
        case FortuneSector::SectorType::Revive: saturating::AddTo(game.boostRevive, 1); break;
    }
    // The prize is kept even if the game goes before the next scene change.
    Progress::Save();
    if (callbackSpinEnded) callbackSpinEnded();
    Audio::PlayAction(Audio::Action::OnFortuneWin);
    if (const auto event = EventOf(*sector)) AnalyticsManager::LogEvent(*event);
}
