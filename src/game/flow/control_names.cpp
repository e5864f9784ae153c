#include "game/flow/control_names.h"

#include "engine/core/input_names.h"
#include "game/flow/string_extensions.h"

#include <array>

namespace {

using engine::Key;
using engine::PadButton;

struct Named {
    Key key;
    const char* caption;
    bool localized;  // a word, not a key cap
};

constexpr Named kKeyCaptions[] = {
    {Key::Space, "KEY SPACE", true}, {Key::Return, "Enter", false}, {Key::Escape, "Esc", false},
    {Key::Up, "\u2191", false}, {Key::Down, "\u2193", false}, {Key::Left, "\u2190", false},
    {Key::Right, "\u2192", false}, {Key::LeftCtrl, "Ctrl", false}, {Key::RightCtrl, "R-Ctrl", false},
    {Key::LeftShift, "Shift", false}, {Key::RightShift, "R-Shift", false}, {Key::Tab, "Tab", false},
    {Key::Backquote, "`", false}, {Key::Backspace, "Backspace", false}, {Key::Delete, "Del", false},
};

constexpr std::array<const char*, kControlActions> kActionKeys{"JUMP", "FIRE", "PAUSE ACTION", "BACK", "LEAVE CAR", "ENTER CAR"};

}  // namespace

std::string KeyCaption(Key key) {
    for (const Named& n : kKeyCaptions)
        if (n.key == key) return n.localized ? StringExtensions::Localize(n.caption) : n.caption;
    const std::string_view name = engine::KeyName(key);
    // "Num1" reads "1".
    return std::string(name.starts_with("Num") ? name.substr(3) : name);
}

std::string PadCaption(PadButton pad) {
    switch (pad) {
        case PadButton::LeftShoulder: return "LB";
        case PadButton::RightShoulder: return "RB";
        case PadButton::LeftStick: return "L3";
        case PadButton::RightStick: return "R3";
        case PadButton::DpadUp: return "D-pad \u2191";
        case PadButton::DpadDown: return "D-pad \u2193";
        case PadButton::DpadLeft: return "D-pad \u2190";
        case PadButton::DpadRight: return "D-pad \u2192";
        default: return std::string(engine::PadButtonName(pad));
    }
}

std::string ActionCaption(ControlAction action) {
    const auto i = static_cast<std::size_t>(action);
    return i < kActionKeys.size() ? StringExtensions::Localize(kActionKeys[i]) : std::string();
}

std::string BoundCaption(const ControlBindings& bindings, ControlAction action, engine::InputDevice device) {
    const ActionBinding& b = bindings.Of(action);
    if (device == engine::InputDevice::Gamepad) return b.pad == PadButton::None ? std::string() : PadCaption(b.pad);
    for (Key k : b.keys)
        if (k != Key::None) return KeyCaption(k);
    return {};
}
