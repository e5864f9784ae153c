/*
 * Keeps the table of named collision layers, the matrix of which layers collide, and the list of
 * tags. The constructor sets usable defaults, and Parse replaces them from XML only when the whole
 * text checks out. Each matrix row is a 32-bit word with one bit per layer, and both writers keep
 * it symmetric. The default query mask is derived from the names, so it is rebuilt whenever they
 * are replaced.
 */
#include "engine/physics/physics_layers.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace engine {
namespace {

// LayerToName returns a reference, so its out-of-range answer needs a string that outlives the
// call.
const std::string kNoName;

}  // namespace

PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
    collides_.fill(0xffffffffu);
    tags_ = {"Untagged"};
    BindDefaultQueryMask();
}

// Everything is built in locals and moved into the members at the end, so a false return leaves
// the earlier settings whole and a message in error.
bool PhysicsLayers::Parse(std::string_view text, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        error = fmt::format("not well-formed XML ({})", parsed.description());
        return false;
    }
    const pugi::xml_node root = document.child("PhysicsLayers");
    if (!root) {
        error = "the root element is not <PhysicsLayers>";
        return false;
    }
    std::array<std::string, kCount> names;
    for (pugi::xml_node layer : root.child("layers").children("layer")) {
        // A missing index reads as -1 and fails the range check below.
        const int index = layer.attribute("index").as_int(-1);
        const std::string name = layer.attribute("name").as_string();
        if (index < 0 || index >= kCount || name.empty()) {
            error = fmt::format("layer '{}' at index {} is outside 0..{} or has no name", name, index, kCount - 1);
            return false;
        }
        // Rejects both a slot used twice and a name used twice, since either would make the lookup
        // between name and index ambiguous.
        if (!names[index].empty() || std::find(names.begin(), names.end(), name) != names.end()) {
            error = fmt::format("layer '{}' at index {} is named twice", name, index);
            return false;
        }
        names[index] = name;
    }
    if (names[0].empty()) names[0] = "Default";
    auto find = [&](const char* name) {
        auto it = std::find(names.begin(), names.end(), std::string_view(name));
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    };
    std::array<std::uint32_t, kCount> collides;
    collides.fill(0xffffffffu);
    for (pugi::xml_node pair : root.child("ignore").children("pair")) {
        const int a = find(pair.attribute("a").as_string());
        const int b = find(pair.attribute("b").as_string());
        if (a < 0 || b < 0) {
            error = fmt::format("ignored pair '{}'/'{}' names an unknown layer", pair.attribute("a").as_string(),
                                pair.attribute("b").as_string());
            return false;
        }
        // Both rows change: a pair of layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
        collides[a] &= ~(1u << b);
        collides[b] &= ~(1u << a);
    }
    std::vector<std::string> tags = {"Untagged"};
    for (pugi::xml_node tag : root.child("tags").children("tag")) {
        std::string name = tag.text().as_string();
        // Empty and repeated tags are skipped quietly, unlike bad layers, which fail the parse.
        if (!name.empty() && std::find(tags.begin(), tags.end(), name) == tags.end()) tags.push_back(std::move(name));
    }
    names_ = std::move(names);
    collides_ = collides;
    tags_ = std::move(tags);
    BindDefaultQueryMask();
    return true;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    return layer >= 0 && layer < kCount ? names_[layer] : kNoName;
}

LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask{0u};
    for (std::string_view name : names) mask = mask | LayerMask::Of(NameToLayer(name));
    return mask;
}

bool PhysicsLayers::Collide(int a, int b) const {
    // An index outside the table counts as colliding, while SetCollide ignores it.
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return true;
    return collides_[a] >> b & 1u;
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    if (collide) {
        collides_[a] |= 1u << b;
        collides_[b] |= 1u << a;
    } else {
        collides_[a] &= ~(1u << b);
        collides_[b] &= ~(1u << a);
    }
}

bool PhysicsLayers::HasTag(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void PhysicsLayers::BindDefaultQueryMask() {
    const int ignore = NameToLayer("Ignore Raycast");
    // With that layer at index 2 the mask is 0xfffffffb; without such a layer nothing is left out.
    defaultQueryMask_ = ignore < 0 ? LayerMask::Everything() : LayerMask{~(1u << ignore)};
}

}  // namespace engine
