#include "race/replay_folder.h"

#include "race/replay_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace replay_folder {
namespace {

// The number of a kept race's file; none for any other file.
std::optional<long> RaceNumber(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string_view prefix = kRacePrefix;
    if (file.extension() != replay_file::kExtension || !name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - replay_file::kExtension.size());
    long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// By number, not by name: race-10 comes after race-9.
std::vector<std::pair<long, std::filesystem::path>> KeptRaces(const std::filesystem::path& folder) {
    std::vector<std::pair<long, std::filesystem::path>> races;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (auto number = RaceNumber(entry.path())) races.emplace_back(*number, entry.path());
    std::sort(races.begin(), races.end());
    return races;
}

}  // namespace

std::filesystem::path NextRaceFile(const std::filesystem::path& folder) {
    const auto races = KeptRaces(folder);
    const long number = races.empty() ? 1 : races.back().first + 1;
    return folder / (kRacePrefix + std::to_string(number) + std::string(replay_file::kExtension));
}

void TrimRaces(const std::filesystem::path& folder, int keep) {
    const auto races = KeptRaces(folder);
    std::error_code ec;
    for (std::size_t i = 0; i + static_cast<std::size_t>(std::max(keep, 0)) < races.size(); ++i)
        std::filesystem::remove(races[i].second, ec);
}

}  // namespace replay_folder
