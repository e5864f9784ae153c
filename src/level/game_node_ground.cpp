#include "level/game_node_ground.h"

#include "engine/core/game_object.h"
#include "engine/terrain/hill_segment.h"

namespace GameNode {

GroundNode::GroundNode(const engine::HillSegment& segment)
    : P1(segment.P1),
      P2(segment.P2),
      P3(segment.P3),
      elementNumber(segment.subdivisions),
      segmentHeight(segment.depth),
      position(segment.gameObject().transform().position().xy()) {}

}  // namespace GameNode
