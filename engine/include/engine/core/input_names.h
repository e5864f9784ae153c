// Stable names of keys and pad buttons: what a bindings file stores and what a hint shows.
#pragma once

#include "engine/core/input.h"

#include <string_view>

namespace engine {

// "Space", "Up", "LeftCtrl", "A", "Num1", "F11"...; "None" for Key::None.
std::string_view KeyName(Key key);
// Key::None for a name that is none of them.
Key KeyNamed(std::string_view name);

// "A", "B", "Start", "DpadUp"...; "None" for PadButton::None.
std::string_view PadButtonName(PadButton button);
PadButton PadButtonNamed(std::string_view name);

}  // namespace engine
