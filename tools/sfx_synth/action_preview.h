// Listen-through: one WAV per audio action, its clips one after another, for review.
#pragma once

#include <filesystem>
#include <string>

// Reads the action table and the built clips under `assetsRoot`; writes OUTDIR/<Action>.wav.
// Returns how many files were written; `error` tells what went wrong.
int RenderActionPreviews(const std::filesystem::path& table, const std::filesystem::path& assetsRoot,
                         const std::filesystem::path& outDir, std::string& error);
