// What the local game service keeps: an unlocked achievement and a place on a leaderboard, each
// with its wall-clock time in Unix seconds.
#pragma once

#include <cstdint>
#include <string>

struct AchievementUnlock {
    std::string id;
    std::int64_t time = 0;
};

struct BoardEntry {
    long long value = 0;
    std::int64_t time = 0;
};

struct BoardPlace {
    std::string board;
    BoardEntry entry;
};
