#include "ui/store_notice.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/flow/string_extensions.h"
#include "ui/pop_up_window.h"

namespace store_notice {

namespace {

constexpr float kSeconds = 6;

// Logged as well, so that a run without a screen shows that the player was told.
void Tell(const char* key) {
    engine::Log::Info("Preferences: the player is told \"{}\"", key);
    PopUpWindow::Show(StringExtensions::Localize(key), kSeconds);
}

}  // namespace

void ShowOnce() {
    engine::PreferenceStore& store = engine::Preferences();
    if (!store.TakeTroubleNotice()) return;
    if (store.damageFound())
        Tell("The progress file was damaged. What could be read is recovered.");
    if (store.state() == engine::StoreState::ReadOnly)
        Tell("Progress cannot be saved: the data folder is read-only or full.");
}

}  // namespace store_notice
