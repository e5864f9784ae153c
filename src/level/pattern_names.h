// Pattern names that carry meaning for the level generator, compared after lower-casing.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

inline constexpr std::string_view kBossPatternName = "Pattern_Pat_sentiel_05";

inline bool PatternNameContains(std::string_view name, std::string_view lowerWord) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(lowerWord) != std::string::npos;
}

// The race-tutorial pattern.
inline bool IsTutorialPattern(std::string_view name) { return PatternNameContains(name, "tutorial"); }
// A bonus pattern, placed once per race past the best distance.
inline bool IsBonusPattern(std::string_view name) { return PatternNameContains(name, "platform"); }
inline bool IsBossPattern(std::string_view name) { return name == kBossPatternName; }
