// The folder of kept replays: races as "race-N.replay", numbered on, the oldest removed beyond
// a count; any other file (the best endless run's) is left alone.
#pragma once

#include <filesystem>

namespace replay_folder {

inline constexpr const char* kRacePrefix = "race-";

// The file the next race goes to: one number past the highest kept.
std::filesystem::path NextRaceFile(const std::filesystem::path& folder);
// Removes the lowest-numbered races until `keep` are left.
void TrimRaces(const std::filesystem::path& folder, int keep);

}  // namespace replay_folder
