#include "level/ground_generator.h"

#include "engine/terrain/hill_segment.h"

#include <vector>

std::unique_ptr<GroundGenerator::Ground> GroundGenerator::Wrap(engine::GameObject* object) {
    auto ground = std::make_unique<Ground>();
    ground->gameObject = object;
    ground->node = object->GetComponent<engine::HillSegment>();
    std::vector<engine::HillSegment*> segments;
    object->GetComponentsInChildren(segments, true);
    for (engine::HillSegment* s : segments)
        if (s != ground->node) {
            ground->decor = s;
            break;
        }
    return ground;
}

bool GroundGenerator::ShouldDespawn(const Ground& node, float left) const {
    return node.gameObject->transform().position().x + node.gNode.P3.x < left;
}

GroundGenerator::Ground* GroundGenerator::SpawnNode(const GameNode::GroundNode& xml) {
    Ground* ground = GetFreeObject();
    ground->gameObject->transform().SetPosition({xml.position.x, xml.position.y, 0});
    ground->gNode = xml;
    for (engine::HillSegment* segment : {ground->node, ground->decor}) {
        if (!segment) continue;
        segment->P1 = xml.P1;
        segment->P2 = xml.P2;
        segment->P3 = xml.P3;
        segment->subdivisions = kSubdivisions;
        // The edge that follows the ground keeps its own thickness.
        if (segment == ground->node) segment->depth = kDepth;
        segment->Build();
    }
    ground->gameObject->SetActive(true);
    return ground;
}
