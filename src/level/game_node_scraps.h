// The kinds of flying scrap thrown by breaking obstacles and dying enemies, by name.
#pragma once

#include "level/game_node_collider.h"
#include "level/game_node_sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameNode {

struct ScrapDynamic {
    static constexpr std::string_view kTypeName = "GameNode+ScrapDynamic";

    std::optional<std::string> name;
    // Both never null; shared by clones.
    std::shared_ptr<Collider> collider = std::make_shared<Collider>();
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();

    // Field by field: collider and sprite are shared.
    ScrapDynamic Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("collider", *collider);
        v("sprite", *sprite);
    }
};

struct ScrapsDynamicSettings {
    static constexpr std::string_view kTypeName = "GameNode+ScrapsDynamicSettings";
    // The text asset the scrap pool reads.
    static constexpr std::string_view kAssetName = "patterns/ScrapsDynamicSettings";

    std::vector<ScrapDynamic> list;

    ScrapsDynamicSettings Clone() const {
        ScrapsDynamicSettings copy;
        copy.list.reserve(list.size());
        for (const ScrapDynamic& scrap : list) copy.list.push_back(scrap.Clone());
        return copy;
    }

    template <class V>
    void Visit(V& v) {
        v("list", list);
    }
};

}  // namespace GameNode
