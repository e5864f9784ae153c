// Brings the pattern's hill segments to life: each pooled ground object is a hill segment,
// optionally with a drawn-only child segment (a grass edge) that follows it.
#pragma once

#include "level/game_node_ground.h"
#include "level/generator_base.h"

namespace engine {
class HillSegment;
}

namespace GroundGeneratorTypes {
struct Ground {
    engine::GameObject* gameObject = nullptr;
    engine::HillSegment* node = nullptr;
    engine::HillSegment* decor = nullptr;
    PlacedNode<GameNode::GroundNode> gNode;
};
}  // namespace GroundGeneratorTypes

class GroundGenerator : public GeneratorBase<GameNode::GroundNode, GroundGeneratorTypes::Ground> {
public:
    using Ground = GroundGeneratorTypes::Ground;
    static constexpr int kSubdivisions = 3;
    static constexpr float kDepth = -80;

    Ground* SpawnNode(const Placed& xml) override;

protected:
    std::unique_ptr<Ground> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const Ground& node) const override { return node.gNode; }
    const char* EmptyStackWarning() const override { return "No free ground nodes in stack!!! Create new one"; }
    // A segment goes when its end has fallen behind, never for being inactive.
    bool ShouldDespawn(const Ground& node, float left) const override;
    bool SpawnsBefore(float x, float right) const override { return x <= right; }
};
