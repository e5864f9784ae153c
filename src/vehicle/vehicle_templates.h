// The object templates of the vehicles ("Car_0" … "Car_4": base car, buggy, bike, jet car,
// ridden beast) and of what comes with them ("Bar", "Helicopter", "InCarTrigger",
// "Dcr_Effect_Berzerk", "WheelsSmoke"). Each car carries its rider, the driver "Zor".
#pragma once

#include "engine/core/color.h"

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

inline constexpr std::string_view kCarTemplatePrefix = "Car_";
inline constexpr int kVehicleCount = 5;
inline constexpr std::string_view kInCarTriggerTemplate = "InCarTrigger";
inline constexpr std::string_view kWheelsSmokeTemplate = "WheelsSmoke";

// The beast's rider sits at this size of himself.
inline constexpr float kBeastRiderSeatScale = 0.8f;

// Makes the rider under the car for the car template `carName`; null for none. The driver is the
// combat code's: the registration pass hands him in, and a car registered without one runs empty.
using VehicleRider = std::function<engine::GameObject*(engine::GameObject* car, std::string_view carName)>;

void RegisterVehicleTemplates(VehicleRider rider = {});

// How high the hull's centre (the vehicle's origin) stands above flat ground on its wheels.
float RideHeight(int vehicle);
// How far the vehicle's nose (its hull or its front wheel, whichever reaches further) stands
// ahead of its origin.
float NoseReach(int vehicle);
// A see-through likeness of the vehicle's body and wheels under `parent` (the best run's ghost),
// drawn with `tint`; no physics, nothing else of the vehicle.
void AddVehicleLikeness(engine::GameObject* parent, int vehicle, engine::Color tint);
