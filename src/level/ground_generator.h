// Brings the pattern's hill segments to life: each pooled ground object is a hill segment,
// optionally with a drawn-only child segment (a grass edge) that follows it, and a pit drawn
// in the gap when the segment starts past the end of the one before it.
#pragma once

#include "level/game_node_ground.h"
#include "level/generator_base.h"

namespace engine {
class HillSegment;
class MeshRenderer;
}  // namespace engine

namespace GroundGeneratorTypes {
struct Ground {
    engine::GameObject* gameObject = nullptr;
    engine::HillSegment* node = nullptr;
    engine::HillSegment* decor = nullptr;
    PlacedNode<GameNode::GroundNode> gNode;
    engine::GameObject* pit = nullptr;
    engine::MeshRenderer* pitBehind = nullptr;
    engine::MeshRenderer* pitInFront = nullptr;
};
}  // namespace GroundGeneratorTypes

class GroundGenerator : public GeneratorBase<GameNode::GroundNode, GroundGeneratorTypes::Ground> {
public:
    using Ground = GroundGeneratorTypes::Ground;
    static constexpr int kSubdivisions = 3;
    static constexpr float kDepth = -80;
    static constexpr const char* kPitName = "Pit";
    static constexpr const char* kPitFrontName = "PitFront";
    // Narrower breaks between segments are seams, not gaps.
    static constexpr float kMinGap = 0.25f;

    Ground* SpawnNode(const Placed& xml) override;

protected:
    std::unique_ptr<Ground> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const Ground& node) const override { return node.gNode; }
    const char* EmptyStackWarning() const override { return "No free ground nodes in stack!!! Create new one"; }
    // A segment goes when its end has fallen behind, never for being inactive.
    bool ShouldDespawn(const Ground& node, float left) const override;
    bool SpawnsBefore(float x, float right) const override { return x <= right; }

private:
    void ShowPit(Ground& ground, engine::Vec2 start);

    // Where the segment spawned last ends: segments spawn in increasing x.
    engine::Vec2 lastEnd_{};
    bool hasLast_ = false;
};
