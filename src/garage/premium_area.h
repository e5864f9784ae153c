// Builds the premium area inside the rect the garage gives it.
#pragma once

namespace engine {
class GameObject;
}

class PremiumView;

// The panel starts hidden; the model opens it.
PremiumView* BuildPremiumArea(engine::GameObject* areaRoot);
