#include "game/rate_us_hook.h"

#include "meta/rate_us/rate_us_manager.h"
#include "race/gui_view.h"

void PlugRateUsIntoResults() {
    GUIView::onResultShown = [](GUIView& hud) { RateUsManager::TryToRate(hud, hud.dialogWindow()); };
}
