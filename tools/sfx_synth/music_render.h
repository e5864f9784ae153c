// Plays a score through FluidSynth into stereo samples that loop without a seam.
#pragma once

#include "score.h"

#include <filesystem>
#include <string>
#include <vector>

constexpr int kMusicRate = 44100;

// Interleaved stereo; empty with `error` set when the soundfont does not load.
std::vector<float> RenderScore(const Score& score, const std::filesystem::path& soundfont, std::string& error);
