// The interface font: a file set by the game or by $DUSTRUN_FONT, else the system's sans-serif
// bold face as fontconfig matches it.
#pragma once

#include <filesystem>

namespace engine {

class Fonts {
public:
    static const std::filesystem::path& Default();
    static void SetDefault(std::filesystem::path font);
};

}  // namespace engine
