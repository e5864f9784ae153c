// How this run was started (command line), readable by the scenes that care.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunOptions {
    bool headless = false;
    long frames = -1;  // -1: until the game quits (headless: kDefaultHeadlessFrames)
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool autoplay = false;  // a bot presses fire and jump in races
    std::string scene = "Splash";
    std::string dataDir;
    std::string screenshot;
    // The window's size, and a screenshot's (--size WxH).
    int width = 1280;
    int height = 720;
    // --fullscreen (true) or --windowed (false), kept for later runs; none: as last left.
    std::optional<bool> fullscreen;
    // Where the clock of a headless run or a screenshot starts (--date); empty: its fixed default.
    std::string date;
    bool dumpProgress = false;
    // "campaign" or "endless": play one race from the menu, then stop; empty for a normal run.
    std::string race;
    // The race's location, 1 desert ... 5 (--location); 0: the one the player's progress reaches.
    int location = 0;
    // Buttons pressed by object name, in order, as soon as each can be (--press).
    std::vector<std::string> presses;
    // The language to play in, kept as the player's choice (--lang); empty: as stored.
    std::string lang;
    // Developer tools (--dev; always on in a debug build): the analytics log among them.
#ifdef NDEBUG
    bool dev = false;
#else
    bool dev = true;
#endif

    static constexpr long kDefaultHeadlessFrames = 3600;
    // The safety cap of a --race run: half an hour of frames.
    static constexpr long kDefaultRaceFrames = 108000;

    static RunOptions& current();
};
