// How long a sound file plays, read from its headers without decoding it.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Seconds of a PCM WAV or an Ogg Vorbis file; none when it is neither or is cut short.
std::optional<double> ClipLength(const std::filesystem::path& path);

}  // namespace engine
