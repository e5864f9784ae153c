// The driver's object "Zor": body, collider, the driver's controller, his model in parts with
// the clothing and gun skin clips, his poses, and the gun with its muzzle. The car templates
// seat him in the hull; at scale 1 he stands 5 units tall with his feet at the origin.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

inline constexpr std::string_view kZorName = "Zor";
inline constexpr float kZorHeight = 5;

// Made under `parent` (the car's hull, or none for a driver on foot). `nameCar` is the
// vehicle's template name; "Car_4" gives the beast rider.
engine::GameObject* BuildZor(engine::GameObject* parent, std::string_view nameCar = {});

// The driver as the garage and the menus show him: standing, wearing what was bought, with
// the clothes and gun skin clips and no body or controller.
engine::GameObject* BuildShopZor(engine::GameObject* parent = nullptr);
