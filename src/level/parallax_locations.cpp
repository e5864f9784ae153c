#include "level/parallax_locations.h"

#include <array>
#include <cstdint>

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

// The race camera shows about 100 x 56 world units at speed (and 39 x 22 at the start). Strips are
// 1000 SVG units wide drawn six times up, so about one texel per pixel at speed: one is 60 world
// units, and a layer of three is wider than the widest view, so its copy always waits outside it.
constexpr float kStripScale = 6;
constexpr float kStripWidth = 60;
// The sky is nine panels of a 1 x 4 unit gradient, 20 x 80 units each: each stays small enough,
// even in the close view of the start, for the software renderer to draw it as one cached blit.
constexpr Vec2 kSkyScale{20, 20};
constexpr float kSkyBottom = -35;
constexpr int kSkyPanels = 9;
// Blocks of the strip's base colour under it, so a camera high on a hill never sees under it.
constexpr Vec2 kFillerScale{60, 25};  // the one-unit white square of each collection
constexpr float kFillerHalfHeight = 12.5f;

constexpr Vec2 kSkySpeed{0, 0};
constexpr Vec2 kHighSpeed{0.02f, 0.005f};
constexpr Vec2 kFarSpeed{0.06f, 0.02f};
constexpr Vec2 kMidSpeed{0.15f, 0.04f};
constexpr Vec2 kNearSpeed{0.35f, 0.07f};

LocationLayer Sky(const char* collection, const char* body, Vec2 at, float size) {
    LocationLayer layer{"Sky", collection, kSkySpeed, {}};
    for (int i = 0; i < kSkyPanels; ++i) {
        const float x = kSkyScale.x * (static_cast<float>(i) - (kSkyPanels - 1) / 2.0f);
        layer.pieces.push_back({"a_sky", {x, kSkyBottom}, kSkyScale});
    }
    layer.pieces.push_back({body, at, {size, size}});
    return layer;
}

// Three strips side by side, the drawing and its variant in turn, so that the same hill does not
// come back twice in one view; on blocks of their base colour.
LocationLayer Strip(const char* name, const char* collection, Vec2 speed, const char* sprite, const char* variant,
                    float bottom, Color base) {
    LocationLayer layer{name, collection, speed, {}};
    const char* drawings[] = {sprite, variant, sprite};
    for (int i = 0; i < 3; ++i) {
        const float x = kStripWidth * static_cast<float>(i - 1);
        layer.pieces.push_back({drawings[i], {x, bottom}, {kStripScale, kStripScale}});
        layer.pieces.push_back({"z_fill", {x, bottom - kFillerHalfHeight + 0.05f}, kFillerScale, base});
    }
    return layer;
}

LocationLayer High(const char* name, const char* collection, const char* sprite, float bottom) {
    LocationLayer layer{name, collection, kHighSpeed, {}};
    for (float x : {-kStripWidth, 0.0f, kStripWidth})
        layer.pieces.push_back({sprite, {x, bottom}, {kStripScale, kStripScale}});
    return layer;
}

std::array<LocationLook, kLocationCount> BuildLooks() {
    constexpr const char* desert = "Parallax_Desert";
    constexpr const char* canyon = "Parallax_Canyon";
    constexpr const char* city = "Parallax_City";
    constexpr const char* night = "Parallax_Night";
    constexpr const char* dawn = "Parallax_Dawn";
    return {{
        {1,
         {Sky(desert, "b_sun", {18, 14}, 3),
          High("Clouds", desert, "c_clouds", 2),
          Strip("Mesas", desert, kFarSpeed, "d_mesas", "d_mesas_b", -17.6f, Hex(0xe2b499)),
          Strip("Dunes", desert, kMidSpeed, "e_dunes", "e_dunes_b", -19.6f, Hex(0xeab46c)),
          Strip("Cacti", desert, kNearSpeed, "f_cacti", "f_cacti_b", -19.8f, Hex(0xd99656))},
         Hex(0xcc8f54), Hex(0xf2c778), Hex(0xa86b3d), Hex(0xfcdb94), "Decor_Desert", "Decor_House"},
        {2,
         {Sky(canyon, "b_sun", {-16, 15}, 3),
          Strip("Buttes", canyon, kFarSpeed, "c_buttes", "c_buttes_b", -18.4f, Hex(0xe6b8a4)),
          Strip("Walls", canyon, kMidSpeed, "d_walls", "d_walls_b", -17.4f, Hex(0xcf8a6c)),
          Strip("Hoodoos", canyon, kNearSpeed, "e_hoodoos", "e_hoodoos_b", -19.8f, Hex(0x9a5440))},
         Hex(0xb4603e), Hex(0xe8986a), Hex(0x8c4428), Hex(0xf2b080), "Decor_Canyon", "Decor_House"},
        {3,
         {Sky(city, "b_sun", {12, 16}, 3),
          High("Haze", city, "c_haze", 4),
          Strip("Skyline", city, kFarSpeed, "d_skyline", "d_skyline_b", -14.2f, Hex(0xa8aeb4)),
          Strip("Ruins", city, kMidSpeed, "e_ruins", "e_ruins_b", -13.8f, Hex(0x7c828a)),
          Strip("Rubble", city, kNearSpeed, "f_rubble", "f_rubble_b", -16.8f, Hex(0x5e5954))},
         Hex(0x7a736a), Hex(0xb0a898), Hex(0x5a544e), Hex(0xc8c0b0), "Decor_City", "Decor_House_City"},
        {4,
         {Sky(night, "b_moon", {-18, 14}, 3.5f),
          High("Stars", night, "c_stars", -4),
          Strip("Mountains", night, kFarSpeed, "d_mountains", "d_mountains_b", -18.4f, Hex(0x2c3668)),
          Strip("Outpost", night, kMidSpeed, "e_outpost", "e_outpost_b", -16.2f, Hex(0x1e2648)),
          Strip("Cacti", night, kNearSpeed, "f_cacti", "f_cacti_b", -16.8f, Hex(0x141a34))},
         Hex(0x3c4070), Hex(0x7c84b8), Hex(0x2a2e58), Hex(0x9aa2d0), "Decor_Night", "Decor_House_Night"},
        {5,
         {Sky(dawn, "b_sun", {16, -5}, 3.5f),
          High("Streaks", dawn, "c_streaks", 3),
          Strip("Ranges", dawn, kFarSpeed, "d_ranges", "d_ranges_b", -15.4f, Hex(0xb894b4)),
          Strip("Flats", dawn, kMidSpeed, "e_flats", "e_flats_b", -15.0f, Hex(0xece0e4)),
          Strip("Poles", dawn, kNearSpeed, "f_poles", "f_poles_b", -15.6f, Hex(0xd4c4d0))},
         Hex(0xc8b4c4), Hex(0xf4ecf0), Hex(0xa8909e), Hex(0xfff8fa), "Decor_Dawn", "Decor_House"},
    }};
}

int raceLocation = 1;

}  // namespace

const LocationLook& LookOf(int location) {
    static const std::array<LocationLook, kLocationCount> looks = BuildLooks();
    return looks[location >= 1 && location <= kLocationCount ? location - 1 : 0];
}

void SetRaceLocation(int location) { raceLocation = location; }

const LocationLook& RaceLocationLook() { return LookOf(raceLocation); }

std::string_view RaceCollection(std::string_view collection) {
    if (collection == kDesertDecor) return RaceLocationLook().decorCollection;
    if (collection == kHousePieces) return RaceLocationLook().houseCollection;
    return collection;
}
