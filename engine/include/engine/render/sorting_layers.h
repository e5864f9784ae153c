// Named drawing layers, drawn in the order of the list in assets/settings/SortingLayers.txt.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // The draw position of a layer; an unknown name logs one warning and draws with "Default".
    int IndexOf(std::string_view name);
    const std::vector<std::string>& names();
    // Replaces the list (tests, tools); the file is read on first use otherwise.
    void Set(std::vector<std::string> names);

private:
    void LoadOnce();

    std::vector<std::string> names_;
    std::set<std::string, std::less<>> warned_;
    bool loaded_ = false;
};

}  // namespace engine
