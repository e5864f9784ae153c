// Pattern names that carry meaning for the level generator, compared after lower-casing.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

inline constexpr std::string_view kBossPatternName = "Pattern_Pat_sentiel_05";

// Lower-cases as it compares, so that asking about every placed pattern allocates nothing.
inline bool PatternNameContains(std::string_view name, std::string_view lowerWord) {
    const auto sameLowered = [](char c, char lower) { return std::tolower(static_cast<unsigned char>(c)) == lower; };
    return std::search(name.begin(), name.end(), lowerWord.begin(), lowerWord.end(), sameLowered) != name.end();
}

// The race-tutorial pattern.
inline bool IsTutorialPattern(std::string_view name) { return PatternNameContains(name, "tutorial"); }
// A bonus pattern, placed once per race past the best distance.
inline bool IsBonusPattern(std::string_view name) { return PatternNameContains(name, "platform"); }
inline bool IsBossPattern(std::string_view name) { return name == kBossPatternName; }
