#include "level/ground_generator.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/hill_segment.h"
#include "level/parallax_locations.h"
#include "level/pit_mesh.h"

#include <vector>

namespace {

void Shape(GroundGenerator::Ground& ground, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) {
    for (engine::HillSegment* segment : {ground.node, ground.decor}) {
        if (!segment) continue;
        segment->P1 = p1;
        segment->P2 = p2;
        segment->P3 = p3;
        segment->subdivisions = GroundGenerator::kSubdivisions;
        // The edge that follows the ground keeps its own thickness.
        if (segment == ground.node) segment->depth = GroundGenerator::kDepth;
        segment->Build();
    }
}

}  // namespace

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
    if (engine::GameObject* pit = object->FindChild(kPitName)) {
        ground->pit = pit;
        ground->pitBehind = pit->GetComponent<engine::MeshRenderer>();
        if (engine::GameObject* front = pit->FindChild(kPitFrontName))
            ground->pitInFront = front->GetComponent<engine::MeshRenderer>();
    }
    // Built once while still in the pool, so that its meshes and collision edge already have
    // their room when the race first shows it; every segment has the same number of pieces.
    Shape(*ground, {1, 0}, {2, 0}, {3, 0});
    return ground;
}

bool GroundGenerator::ShouldDespawn(const Ground& node, float left) const {
    return node.gameObject->transform().position().x + node.gNode->P3.x < left;
}

GroundGenerator::Ground* GroundGenerator::SpawnNode(const Placed& xml) {
    Ground* ground = GetFreeObject();
    const engine::Vec2 position = xml.position();
    ground->gameObject->transform().SetPosition({position.x, position.y, 0});
    ground->gNode = xml;
    Shape(*ground, xml->P1, xml->P2, xml->P3);
    ShowPit(*ground, position);
    lastEnd_ = position + xml->P3;
    hasLast_ = true;
    ground->gameObject->SetActive(true);
    return ground;
}

void GroundGenerator::ShowPit(Ground& ground, engine::Vec2 start) {
    if (!ground.pit) return;
    const bool gap = hasLast_ && start.x - lastEnd_.x > kMinGap;
    ground.pit->SetActive(gap);
    if (!gap || !ground.pitBehind || !ground.pitInFront) return;
    BuildPitMeshes(lastEnd_ - start, PitLookOf(RaceLocationLook()), ground.pitBehind->mesh, ground.pitInFront->mesh);
}
