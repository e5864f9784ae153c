// The subscribe panel with its show button, built into any screen.
#pragma once

#include "engine/core/vector.h"

namespace engine {
class GameObject;
}
class SubscribeController;

// Under `parent` (stretched over it), on the 1280x720 reference screen: the show button at
// `showAt` and the panel, hidden, whose focus scope takes `focusOrder`.
SubscribeController* BuildSubscribePanel(engine::GameObject* parent, engine::Vec2 showAt, int focusOrder);
