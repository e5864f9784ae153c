// A jump gap drawn as a pit: a dark far wall up to the lower lip, darker sides down the cut
// faces from each lip, and a floor with the ground's body under it. The wall and the sides are drawn behind
// what falls in; the floor and the body below it in front, so a car that falls short sinks
// out of sight into the pit instead of dropping through its bottom.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/render/mesh_renderer.h"

struct LocationLook;

struct PitLook {
    engine::Color wall;
    engine::Color side;
    engine::Color floor;
    engine::Color body;
    float depth = 4.5f;          // from the lower lip down to the floor
    float sideWidth = 0.45f;     // of each darker cut face
    float floorThickness = 0.6f;
    float bodyDepth = 80;        // the body under the floor reaches as deep as the ground's
};

// The pit colours of a location: its ground body in the shade.
PitLook PitLookOf(const LocationLook& location);

// In the space of the far lip's segment (the far lip at (0, 0)); `nearLip` is the near lip,
// to the left. `behind` gets the wall and the sides, `inFront` the floor and the body.
void BuildPitMeshes(engine::Vec2 nearLip, const PitLook& look, engine::Mesh& behind, engine::Mesh& inFront);
