// Reads how long a WAV file plays from its header, without decoding it.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Seconds; none when the file is no readable PCM WAV.
std::optional<double> WavLength(const std::filesystem::path& path);

}  // namespace engine
