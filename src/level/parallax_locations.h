// The look of the five race locations: the background layers of each, the colours of its ground
// and the sets its track decoration and houses are drawn from.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <string_view>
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
    const char* decorCollection;  // the track's decoration set, drawn in the desert set's place
    const char* houseCollection;  // the houses' building pieces
};

// Numbers outside 1..5 give the desert.
const LocationLook& LookOf(int location);

// The location the next race is built in; its ground takes that location's colours.
void SetRaceLocation(int location);
const LocationLook& RaceLocationLook();

// The desert decoration set and the plain building pieces are the patterns' stand-ins for the
// race location's own sets; every other collection is drawn as named.
inline constexpr std::string_view kDesertDecor = "Decor_Desert";
inline constexpr std::string_view kHousePieces = "Decor_House";
std::string_view RaceCollection(std::string_view collection);
