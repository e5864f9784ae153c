#include "engine/core/application.h"

namespace engine {

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    onPause.Raise(paused);
}

void Application::RaiseQuit() {
    if (quitRaised_) return;
    quitRaised_ = true;
    onQuit.Raise();
}

}  // namespace engine
