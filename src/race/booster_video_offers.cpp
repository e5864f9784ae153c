#include "race/booster_video_offers.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "race/i_gui_booster_panel.h"

namespace {

void Offer(const IGUIBoosterPanel::Block& block, int stock, bool offering) {
    if (!block.videoBtn) return;
    const bool show = offering && block.showed && !block.buyed && stock <= 0;
    engine::GameObject& button = block.videoBtn->gameObject();
    if (button.activeSelf() != show) button.SetActive(show);
}

}  // namespace

void BoosterVideoOffers::LateUpdate() {
    if (!panel) return;
    Offer(panel->restore, panel->haveRestore, panel->offering);
    Offer(panel->berserker, panel->haveBerserker, panel->offering);
}
