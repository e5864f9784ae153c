#include "ui/store_notice.h"

#include "engine/prefs/preferences.h"
#include "game/flow/string_extensions.h"
#include "ui/pop_up_window.h"

namespace store_notice {

namespace {

constexpr float kSeconds = 6;

}  // namespace

void ShowOnce() {
    engine::PreferenceStore& store = engine::Preferences();
    if (!store.TakeTroubleNotice()) return;
    if (store.recovered())
        PopUpWindow::Show(StringExtensions::Localize("The progress file was damaged. What could be read is recovered."),
                          kSeconds);
    if (store.state() == engine::StoreState::ReadOnly)
        PopUpWindow::Show(StringExtensions::Localize("Progress cannot be saved: the data folder is read-only or full."),
                          kSeconds);
}

}  // namespace store_notice
