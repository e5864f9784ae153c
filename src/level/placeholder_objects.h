// Objects made from a template by name, or, while no template of that name is registered,
// a plain stand-in named like it, with one warning per missing name.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class PlaceholderObjects {
public:
    static constexpr const char* kCollection = "Objects";
    static constexpr const char* kSprite = "placeholder";

    engine::GameObject* Make(std::string_view name, engine::GameObject* parent);

private:
    std::set<std::string, std::less<>> warned_;
};
