// The look of the five race locations: the background layers of each and the colours of its ground.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <vector>

inline constexpr int kLocationCount = 5;

struct LocationPiece {
    const char* sprite;
    engine::Vec2 position;  // relative to the camera, world units
    engine::Vec2 scale;
    engine::Color tint = engine::Color::White();
};

struct LocationLayer {
    const char* name;
    const char* collection;
    engine::Vec2 speed;  // how much of the camera's movement the layer gives back
    std::vector<LocationPiece> pieces;
};

struct LocationLook {
    int number;
    std::vector<LocationLayer> layers;  // back to front
    engine::Color groundBody;
    engine::Color groundSurface;
    engine::Color bandBody;
    engine::Color bandSurface;
};

// Numbers outside 1..5 give the desert.
const LocationLook& LookOf(int location);

// The location the next race is built in; its ground takes that location's colours.
void SetRaceLocation(int location);
const LocationLook& RaceLocationLook();
