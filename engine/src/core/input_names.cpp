/*
 * Turns keys and pad buttons into names and back. Both directions read the same two tables, where
 * a name's position is the numeric value of its enumerator, so a name changed or moved here
 * affects lookups both ways.
 */
#include "engine/core/input_names.h"

#include <array>

namespace engine {
namespace {

// In the order of the enumerations.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames{
    "None", "Escape", "Space", "Return", "Up", "Down", "Left", "Right", "LeftCtrl", "RightCtrl", "LeftShift",
    "RightShift", "Tab", "Backquote",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Backspace", "Delete"};

// Too many names fail to compile, but too few leave empty entries at the end, which an empty name
// would then match.
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kPadNames{
    "None", "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder", "RightShoulder",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

template <typename E, std::size_t N>
E Named(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    // An unknown name gives the value 0, whose entry is "None". The match is exact, including
    // case.
    return static_cast<E>(0);
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // A value past the table, such as Count itself, reads as "None".
    return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

Key KeyNamed(std::string_view name) { return Named<Key>(kKeyNames, name); }

std::string_view PadButtonName(PadButton button) {
    const auto i = static_cast<std::size_t>(button);
    return i < kPadNames.size() ? kPadNames[i] : kPadNames[0];
}

PadButton PadButtonNamed(std::string_view name) { return Named<PadButton>(kPadNames, name); }

}  // namespace engine
