// Writes Ogg Vorbis files: the music ships compressed.
#pragma once

#include <filesystem>
#include <vector>

// `samples` interleaved by `channels`, in [-1, 1], encoded at Vorbis quality `quality` (-0.1 to 1);
// every sample comes back on decoding, so a piece made to loop still meets itself at the seam.
// False when the file cannot be written or the encoder refuses the format.
bool WriteOgg(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate,
              float quality);
