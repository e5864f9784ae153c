// The interface font: a file set by the game or by $DUSTRUN_FONT, else the system's sans-serif
// bold face as fontconfig matches it.
#pragma once

#include <filesystem>

namespace engine {

class Fonts {
public:
    // Matched on first use.
    const std::filesystem::path& Default();
    void SetDefault(std::filesystem::path font) { chosen_ = std::move(font); }

private:
    std::filesystem::path chosen_;
};

}  // namespace engine
