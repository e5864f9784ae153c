// What the achievements screen lists: one row per achievement with its caption, the running
// total its family counts against the threshold, and when it was unlocked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LocalGameService;

struct AchievementRow {
    std::string name;         // the family's caption and the tier, "Destroyer II"
    std::string description;  // what is counted, with the threshold
    long long value = 0;      // the running total, in the threshold's units
    long long threshold = 0;
    std::optional<std::int64_t> unlockedAt;  // Unix seconds
};

// Every achievement of the game center's families, in their order.
std::vector<AchievementRow> AchievementRows(const LocalGameService& service);
// "yyyy.MM.dd" of a Unix time, in the local calendar.
std::string ServiceDate(std::int64_t unixSeconds);
