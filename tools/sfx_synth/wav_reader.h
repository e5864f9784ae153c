// Reads our own 16-bit PCM WAV files back.
#pragma once

#include <filesystem>
#include <vector>

// Interleaved stereo floats in [-1, 1] (a mono file is doubled); false when it is no WAV of ours.
bool ReadWav(const std::filesystem::path& path, std::vector<float>& stereo);
