// The upgrades area inside the area root the garage gives it: the upgrades panel and the premium
// vehicle's read-only panel, both hidden until the model opens one.
#pragma once

namespace engine {
class GameObject;
}

class UpgradesView;

UpgradesView* BuildUpgradesArea(engine::GameObject* areaRoot);
