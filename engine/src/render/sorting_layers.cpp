#include "engine/render/sorting_layers.h"

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

namespace engine {
namespace {

struct LayerTable {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> warned;
    bool loaded = false;
};

LayerTable& Table() {
    static LayerTable table;
    if (!table.loaded) {
        table.loaded = true;
        std::optional<std::string> text;
        if (Engine::Exists()) text = Engine::Get().assets().LoadText("settings/SortingLayers");
        if (!text) text = Assets().LoadText("settings/SortingLayers");
        if (text) {
            std::istringstream in(*text);
            std::string line;
            while (std::getline(in, line)) {
                while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
                if (!line.empty() && line[0] != '#') table.names.push_back(line);
            }
        }
        if (std::find(table.names.begin(), table.names.end(), "Default") == table.names.end())
            table.names.insert(table.names.begin(), "Default");
    }
    return table;
}

}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    LayerTable& t = Table();
    auto it = std::find(t.names.begin(), t.names.end(), name);
    if (it != t.names.end()) return static_cast<int>(it - t.names.begin());
    if (t.warned.insert(std::string(name)).second) Log::Warning("unknown sorting layer \"{}\"; drawn as Default", name);
    return static_cast<int>(std::find(t.names.begin(), t.names.end(), "Default") - t.names.begin());
}

const std::vector<std::string>& SortingLayers::names() { return Table().names; }

void SortingLayers::Set(std::vector<std::string> names) {
    LayerTable& t = Table();
    t.names = std::move(names);
    t.warned.clear();
    if (std::find(t.names.begin(), t.names.end(), "Default") == t.names.end()) t.names.insert(t.names.begin(), "Default");
}

}  // namespace engine
