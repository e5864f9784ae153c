// Builders of the friends panels: the two lists the dialog window places in its messages and
// ask-for-fuel panels (as templates, since the dialog window is built below this folder), and the
// scores strip of the race's result window.
#pragma once

#include "engine/core/vector.h"

namespace engine {
class GameObject;
}

class FBScrollPanel;

// "AskFriendsScroll" and "MessagesScroll": each fills the panel it is placed in, leaving the
// bottom row's right third to the panel's own close button.
void RegisterFriendsTemplates();

// The strip of `size` centred at `position` of `parent`, with its first-time hint.
FBScrollPanel* BuildFBScrollPanel(engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size);
