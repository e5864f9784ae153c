// Brings the pattern's coins, candies and boosters to life.
#pragma once

#include "level/collider_shapes.h"
#include "level/game_node_collectible.h"
#include "level/generator_base.h"
#include "level/sprite_setup.h"

class ISpawnedCollectible;
namespace engine {
class SpriteAnimation;
class SpriteRenderer;
}  // namespace engine

namespace CollectibleGeneratorTypes {
struct Collectible {
    engine::GameObject* gameObject = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    ColliderShapes shapes;
    PlacedNode<GameNode::CollectibleNode> node;
    ISpawnedCollectible* script = nullptr;
    engine::SpriteAnimation* animator = nullptr;
};
}  // namespace CollectibleGeneratorTypes

class CollectibleGenerator : public GeneratorBase<GameNode::CollectibleNode, CollectibleGeneratorTypes::Collectible> {
public:
    using Collectible = CollectibleGeneratorTypes::Collectible;

    SpriteCollectionCache sprites;

    Collectible* SpawnNode(const Placed& xml) override;
    void RemoveObject(Collectible* node) override;
    // Records without a sprite collection are left out.
    void Restart(std::vector<GameNode::CollectibleNode> nodes) override;

protected:
    std::unique_ptr<Collectible> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const Collectible& node) const override { return node.node; }
    const char* EmptyStackWarning() const override { return "No free collectibles in stack!!! Create new one"; }

private:
    std::vector<engine::Vec2> scratch_;
};
