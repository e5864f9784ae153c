/*
 * Maps sorting layer names to their positions in an ordered list. The list is read from settings
 * on first use or handed in whole through Set, and both ways make sure it holds Default, the
 * fallback for unknown names.
 */
#include "engine/render/sorting_layers.h"

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace engine {
namespace {

void EnsureDefault(std::vector<std::string>& names) {
    // Inserting at the front shifts the rest: Back, Front becomes Default 0, Back 1, Front 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}

}  // namespace

void SortingLayers::LoadOnce() {
    if (loaded_) return;
    loaded_ = true;
    if (std::optional<std::string> text = Engine::Get().assets().LoadText("settings/SortingLayers")) {
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (!line.empty() && line[0] != '#') names_.push_back(line);
        }
    }
    EnsureDefault(names_);
}

int SortingLayers::IndexOf(std::string_view name) {
    LoadOnce();
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    // insert tells whether the name is new, so an unknown name is logged once until Set clears the
    // record.
    if (warned_.insert(std::string(name)).second) Log::Warning("unknown sorting layer \"{}\"; drawn as Default", name);
    return static_cast<int>(std::find(names_.begin(), names_.end(), "Default") - names_.begin());
}

const std::vector<std::string>& SortingLayers::names() {
    LoadOnce();
    return names_;
}

void SortingLayers::Set(std::vector<std::string> names) {
    // Keeps a later lookup from appending the settings file's layers to this list.
    loaded_ = true;
    names_ = std::move(names);
    warned_.clear();
    EnsureDefault(names_);
}

}  // namespace engine
