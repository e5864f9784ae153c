// Brings the pattern's decoration sprites to life.
#pragma once

#include "level/game_node_decor.h"
#include "level/generator_base.h"
#include "level/sprite_setup.h"

namespace engine {
class SpriteRenderer;
}

namespace DecorGeneratorTypes {
struct Decor {
    engine::GameObject* gameObject = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    PlacedNode<GameNode::DecorNode> node;
};
}  // namespace DecorGeneratorTypes

class DecorGenerator : public GeneratorBase<GameNode::DecorNode, DecorGeneratorTypes::Decor> {
public:
    using Decor = DecorGeneratorTypes::Decor;

    SpriteCollectionCache sprites;

    Decor* SpawnNode(const Placed& xml) override;
    // Records without a sprite collection are left out.
    void Restart(std::vector<GameNode::DecorNode> nodes) override;

protected:
    std::unique_ptr<Decor> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const Decor& node) const override { return node.node; }
};

// The error line of a restart that meets a sprite without a collection.
inline constexpr const char* kUnloadableSpriteError = "Some sprite in static/decor collection is not loadable!";

// Drops records whose sprite names no collection, with one error line if any was dropped.
template <typename Node, typename HasCollection>
void DropUnloadable(std::vector<Node>& nodes, HasCollection hasCollection) {
    const auto removed = std::erase_if(nodes, [&](const Node& n) { return !hasCollection(n); });
    if (removed > 0) engine::Log::Error(kUnloadableSpriteError);
}

inline bool HasCollection(const GameNode::Sprite& sprite) { return sprite.collection && !sprite.collection->empty(); }
