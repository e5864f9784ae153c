// The upgrades area inside the area root the garage gives it: the upgrades panel and the premium
// vehicle's read-only panel, both hidden until the model opens one.
#pragma once

#include "garage/upgrades_view.h"

namespace engine {
class GameObject;
}

UpgradesView* BuildUpgradesArea(engine::GameObject* areaRoot);
