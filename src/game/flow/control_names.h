// How keys, pad buttons and actions read on screen, in the current language: "Space", "Ctrl",
// "↑", "A", "Start"; what a hint names for the device the player last used.
#pragma once

#include "engine/core/input.h"
#include "game/flow/control_bindings.h"

#include <string>

std::string KeyCaption(engine::Key key);
std::string PadCaption(engine::PadButton pad);
// "JUMP", "FIRE", ...: the action's caption.
std::string ActionCaption(ControlAction action);
// The first key bound to the action, or its pad button when the pad was used last; empty when
// that device has nothing bound to it.
std::string BoundCaption(const ControlBindings& bindings, ControlAction action, engine::InputDevice device);
