// Named drawing layers, drawn in the order of the list in assets/settings/SortingLayers.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // The draw position of a layer; an unknown name logs one warning and draws with "Default".
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& names();
    // Replaces the list (tests, tools); the file is read on first use otherwise.
    static void Set(std::vector<std::string> names);
};

}  // namespace engine
