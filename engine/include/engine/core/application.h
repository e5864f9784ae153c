// The application as the game sees it: quit, pause and resume notices, screen facts.
#pragma once

#include "engine/core/event.h"

#include <functional>
#include <string>
#include <string_view>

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

    // Opens an address in the desktop's browser or store; false when it cannot be. Without an
    // opener (headless runs, tests) the address is only logged.
    bool OpenURL(std::string_view url);
    // The window platform's (the desktop's own opener); tests put a recorder here.
    std::function<bool(const std::string& url)> urlOpener;

    bool headless = true;
    int screenWidth = 1280;
    int screenHeight = 720;
    // Keeps the screen from dimming while the game runs.
    bool keepScreenOn = false;
    // Borderless desktop fullscreen and vertical sync: the window follows these at its next frame
    // (F11 and Alt+Enter flip the first); without a window they are only kept.
    bool fullscreen = false;
    bool vsync = true;
    // Set by the game while it waits on the player over a still screen (its pause panel).
    bool idleRequested = false;
    // Nothing moves but what the player starts: unfocused, minimised, or paused by the game. Frames
    // are then presented only when they differ, and the window sleeps on its events in between.
    bool idle() const { return paused_ || idleRequested; }

private:
    bool quitRequested_ = false;
    bool paused_ = false;
    bool quitRaised_ = false;
};

}  // namespace engine
