// The application as the game sees it: quit, pause and resume notices, screen facts.
#pragma once

#include "engine/core/event.h"

namespace engine {

class Application {
public:
    // Asks the run loop to stop after this frame; onQuit is raised once before it stops.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Called by the platform on focus loss / minimise (true) and coming back (false).
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }

    // Raised with true when the application is paused, false when it resumes.
    Event<bool> onPause;
    // Raised once when the application quits.
    Event<> onQuit;
    void RaiseQuit();

    bool headless = true;
    int screenWidth = 1280;
    int screenHeight = 720;
    // Keeps the screen from dimming while the game runs.
    bool keepScreenOn = false;

private:
    bool quitRequested_ = false;
    bool paused_ = false;
    bool quitRaised_ = false;
};

}  // namespace engine
