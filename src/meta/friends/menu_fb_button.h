// The main menu's social log-in button. No social network is reached from the desktop: a press
// counts the log-in in the analytics, and both its logged-in and logged-out looks stay hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class MenuFBButton : public engine::Component {
public:
    static constexpr engine::Vec2 kSize{230, 84};

    // Set by the builder.
    engine::Button* button = nullptr;
    engine::GameObject* loggedIn = nullptr;
    engine::GameObject* loggedOut = nullptr;

    void OnEnable() override;
    void OnClick();
};

// The button with its looks under `parent`, anchored at `anchor` and `position` (its size is
// kSize), for the menu to place wherever its layout has room.
MenuFBButton* BuildMenuFBButton(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position);
