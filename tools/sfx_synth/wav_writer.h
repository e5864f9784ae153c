// Writes 16-bit PCM WAV files.
#pragma once

#include <filesystem>
#include <vector>

// `samples` interleaved by `channels`, in [-1, 1]; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate);
