// Listen-through check: the effects that must sound apart (weapons, explosions, breaking
// materials, the driver's voice, clicks, pick-ups, the fortune wheel) compared by length,
// brightness, spectrum and loudness over time, from the previews of the actions.
#pragma once

#include <filesystem>
#include <string>

// Writes the measures and the closest pairs to `report`; returns how many pairs are so close
// that they would be heard as one sound (or -1 when a preview is missing).
int CompareSounds(const std::filesystem::path& previewDir, std::string& report);
