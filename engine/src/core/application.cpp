/*
 * Tracks pause and quit state, raising events only on a change, and passes addresses to an opener
 * if one is set.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"

namespace engine {

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    onPause.Raise(paused);
}

void Application::RaiseQuit() {
    if (quitRaised_) return;
    // Set first, so a handler that asks to quit again raises nothing.
    quitRaised_ = true;
    onQuit.Raise();
}

bool Application::OpenURL(std::string_view url) {
    if (url.empty()) {
        Log::Warning("no address to open");
        return false;
    }
    if (!urlOpener) {
        Log::Info("Open URL: {}", url);
        return false;
    }
    return urlOpener(std::string(url));
}

}  // namespace engine
