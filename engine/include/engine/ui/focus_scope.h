// A window or panel that keyboard and gamepad focus stays inside while it is the top-most
// active scope: arrows, Tab and the stick move the focus among its interactable selectables,
// Return, Space and the pad's A press the focused one, Escape and the pad's B raise onCancel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <cstdint>

namespace engine {

class Selectable;

class FocusScope : public Component {
public:
    // Focused when the scope becomes the top-most one (the main action of the screen).
    Ref<Selectable> firstSelected;
    // Higher orders stay on top of scopes enabled later (a pop-up over a panel that opens after it).
    int order = 0;
    // Escape or the pad's B while this is the top-most scope; nothing bound: Escape does nothing here.
    Event<> onCancel;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class FocusNavigator;
    std::uint64_t sequence_ = 0;  // when it was enabled: of two equal orders the later is on top
    Ref<Selectable> remembered_;  // what had the focus here, given back when a scope above it goes
};

}  // namespace engine
