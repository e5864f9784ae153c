/*
 * On being enabled, either hides its object, when the progress already marks the hint as shown, or
 * fills in the reward text, sets the mark and saves the progress at once.
 */
#include "meta/friends/tutorial_fb_leaderboard.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "progress/price_config.h"
#include "progress/progress.h"

#include <string>

void TutorialFBLeaderboard::OnEnable() {
    Progress::Tutorial& tutorial = Progress::tutorial();
    if (tutorial.isLeaderboardShown) {
        gameObject().SetActive(false);
        return;
    }
    const PriceConfig::Facebook& reward = PriceConfig::instance().facebook;
    if (rewardText) rewardText->SetText(reward.amountPrefix + std::to_string(reward.FirstLoginReward));
    tutorial.isLeaderboardShown = true;
    Progress::Save();
}
