// The object templates of the vehicles ("Car_0" … "Car_4": base car, buggy, bike, jet car,
// ridden beast) and of what comes with them ("Bar", "Helicopter", "InCarTrigger",
// "Dcr_Effect_Berzerk", "WheelsSmoke"). Each car carries the driver "Zor".
#pragma once

#include <string_view>

inline constexpr std::string_view kCarTemplatePrefix = "Car_";
inline constexpr int kVehicleCount = 5;
inline constexpr std::string_view kInCarTriggerTemplate = "InCarTrigger";
inline constexpr std::string_view kWheelsSmokeTemplate = "WheelsSmoke";

void RegisterVehicleTemplates();

// How high the hull's centre (the vehicle's origin) stands above flat ground on its wheels.
float RideHeight(int vehicle);
