// Reads the built sounds back: our WAV effects and Ogg Vorbis music.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Interleaved stereo floats in [-1, 1] (mono is doubled), chosen by the file's first bytes;
// false when it is neither.
bool ReadSound(const std::filesystem::path& path, std::vector<float>& stereo);

// `name` with ".wav", else with ".ogg", under `root`; empty when neither exists.
std::filesystem::path FindSound(const std::filesystem::path& root, const std::string& name);
