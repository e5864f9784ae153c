// Presses a button found by its object's name, or by a path "a/b" (b anywhere below a), as a
// player's click would: only an active, interactable button that no loading cover hides. For
// scripted runs (the race driver, --press).
#pragma once

#include <string_view>

namespace engine {
class Button;
}

// The button, while it can be pressed; null while there is none or it cannot be pressed yet.
engine::Button* PressableButton(std::string_view name);
// False, and nothing pressed, while there is no such button or it cannot be pressed yet.
bool PressNamedButton(std::string_view name);
// A screen still covered by its loading picture takes no presses.
bool LoadingCoverShown();
