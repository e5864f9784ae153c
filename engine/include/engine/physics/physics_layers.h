// The named physics layers (up to 32), the tags, and which layers collide with which.
// The game's table is data: settings/physics_layers under the asset roots.
#pragma once

#include "engine/physics/physics_types.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr std::string_view kAssetName = "settings/physics_layers";

    // Layer 0 "Default" only; every pair collides.
    PhysicsLayers();

    // Replaces the table from its XML text; on a fault the table is left as it was.
    bool Parse(std::string_view text, std::string& error);

    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    const std::string& LayerToName(int layer) const;
    // Unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    bool Collide(int a, int b) const;
    void SetCollide(int a, int b, bool collide);

    const std::vector<std::string>& tags() const { return tags_; }
    bool HasTag(std::string_view tag) const;

    // What queries look at when the caller names no mask: every layer but "Ignore Raycast".
    LayerMask defaultQueryMask() const { return defaultQueryMask_; }

private:
    // Made when the names change, as every query without a mask reads it.
    void BindDefaultQueryMask();

    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> collides_;
    std::vector<std::string> tags_;
    LayerMask defaultQueryMask_ = LayerMask::Everything();
};

}  // namespace engine
