// A player whose data folder cannot be written is told in a window, on the first screen after the
// start-up ones, that progress will not be kept and where the game tried to keep it.
#pragma once

#include "engine/core/event.h"

#include <filesystem>
#include <string>

class ProgressNotKeptNotice {
public:
    static constexpr float kSeconds = 10;

    // Shows the notice once, on the first screen loaded after "Splash" and "Preloader"; keep the
    // returned object for the run.
    explicit ProgressNotKeptNotice(const std::filesystem::path& triedFolder);

    // The notice's text in the chosen language.
    static std::string Text(const std::filesystem::path& triedFolder);

private:
    std::filesystem::path triedFolder_;
    bool shown_ = false;
    engine::Subscription sceneLoaded_;
};
