#include "meta/rate_us/rate_us_manager.h"

#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "game/flow/string_extensions.h"
#include "meta/rate_us/custom_rate_dustrun.h"
#include "progress/progress.h"

namespace {

void StoreRated(int answer) {
    engine::Preferences().SetInt(RateUsManager::kRatedKey, answer);
    engine::Preferences().Flush();
}

}  // namespace

bool RateUsManager::IsOffered() {
    return Progress::statistics().days == kRateDay && engine::Preferences().GetInt(kRatedKey, 0) == 0;
}

void RateUsManager::TryToRate(engine::Component& host, DialogOpener& dialogs) {
    if (!IsOffered()) return;
    const CustomRateDustrun::Texts texts{StringExtensions::Localize("Are you enjoying Dustrun?"),
                                         StringExtensions::Localize("Would you like to rate the game?"),
                                         StringExtensions::Localize("YES"), StringExtensions::Localize("NO")};
    CustomRateDustrun::Rate(host, dialogs, texts, [] { StoreRated(1); }, [] { StoreRated(-1); });
}
