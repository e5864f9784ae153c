// The five premium items: four vehicles and the super gun, their coin prices, the vehicle each
// makes active, and how a stored vehicle id reads in the premium area.
#pragma once

#include <array>
#include <string_view>

struct PremiumItem {
    // Analytics label.
    std::string_view label;
    // Caption key of the item's name.
    std::string_view nameKey;
    // Picture in the "Garage" collection.
    std::string_view sprite;
    int price = 0;
    // The vehicle id it makes active; 0 for the super gun.
    int vehicle = 0;
};

inline constexpr int kPremiumSuperGun = 3;
inline constexpr int kPremiumRaptor = 4;
inline constexpr std::string_view kPremiumPictures = "Garage";

// Item 4's vehicle had the id 5 once; the area stores 4 and reads both.
inline constexpr std::array<PremiumItem, 5> kPremiumItems = {{
    {"Buggy", "BUGGY", "premium_buggy", 10000, 1},
    {"Bike", "BIKE", "premium_bike", 15000, 2},
    {"Jetcar", "JETCAR", "premium_jetcar", 20000, 3},
    {"Blaster", "BLASTER", "premium_blaster", 7500, 0},
    {"Raptor", "RAPTOR", "premium_raptor", 30000, 4},
}};

// The item whose vehicle `activeCar` names (4 and 5 both name item 4's); -1 for the base vehicle
// and for an id that names no vehicle.
int PremiumItemOfVehicle(int activeCar);
// "1" to "5" as item 0 to 4; -1 for any other name.
int PremiumItemOfName(std::string_view name);
