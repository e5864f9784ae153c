// Builds the premium area inside the rect the garage gives it.
#pragma once

// Whole, so that the garage can keep the result as its IPremiumView.
#include "garage/premium_view.h"

namespace engine {
class GameObject;
}

// The panel starts hidden; the model opens it.
PremiumView* BuildPremiumArea(engine::GameObject* areaRoot);
