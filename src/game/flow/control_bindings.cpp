#include "game/flow/control_bindings.h"

namespace {

using engine::Key;
using engine::PadButton;

constexpr std::array<std::string_view, kControlActions> kNames{"Jump", "Fire", "Pause", "Back", "LeaveCar", "EnterCar"};

bool ReservedKey(Key key) { return key == Key::F11 || key == Key::Backquote; }

bool ReservedPad(PadButton pad) { return pad == PadButton::Back || pad == PadButton::Guide; }

}  // namespace

std::string_view ControlActionName(ControlAction action) {
    const auto i = static_cast<std::size_t>(action);
    return i < kNames.size() ? kNames[i] : "None";
}

ControlBindings ControlBindings::Defaults() {
    ControlBindings b;
    b.actions_[Index(ControlAction::Jump)] = {{Key::Space, Key::Up}, PadButton::A};
    b.actions_[Index(ControlAction::Fire)] = {{Key::LeftCtrl, Key::Right}, PadButton::X};
    b.actions_[Index(ControlAction::Pause)] = {{Key::P, Key::None}, PadButton::Start};
    b.actions_[Index(ControlAction::Back)] = {{Key::Escape, Key::None}, PadButton::B};
    b.actions_[Index(ControlAction::LeaveCar)] = {{Key::O, Key::None}, PadButton::None};
    b.actions_[Index(ControlAction::EnterCar)] = {{Key::I, Key::None}, PadButton::None};
    return b;
}

BindOutcome ControlBindings::BindKey(ControlAction action, std::size_t slot, Key key) {
    ActionBinding& binding = actions_[Index(action)];
    if (slot >= binding.keys.size()) return {BindOutcome::Kind::Reserved};
    if (ReservedKey(key)) return {BindOutcome::Kind::Reserved};
    if (key == Key::None) {
        const Key other = binding.keys[1 - slot];
        if (action == ControlAction::Back && other == Key::None) return {BindOutcome::Kind::LastBackKey};
        binding.keys[slot] = Key::None;
        return {};
    }
    if (const ControlAction holder = HolderOf(key); holder != ControlAction::Count && holder != action)
        return {BindOutcome::Kind::Taken, holder};
    // Already in the other slot: it moves, so one key never fills both.
    if (binding.keys[1 - slot] == key) binding.keys[1 - slot] = Key::None;
    binding.keys[slot] = key;
    return {};
}

BindOutcome ControlBindings::BindPad(ControlAction action, PadButton pad) {
    if (ReservedPad(pad)) return {BindOutcome::Kind::Reserved};
    if (const ControlAction holder = HolderOf(pad); pad != PadButton::None && holder != ControlAction::Count && holder != action)
        return {BindOutcome::Kind::Taken, holder};
    actions_[Index(action)].pad = pad;
    return {};
}

bool ControlBindings::Pressed(ControlAction action, const engine::Input& input) const {
    const ActionBinding& b = Of(action);
    for (Key k : b.keys)
        if (k != Key::None && input.GetKeyDown(k)) return true;
    return b.pad != PadButton::None && input.GetPadButtonDown(b.pad);
}

bool ControlBindings::Held(ControlAction action, const engine::Input& input) const {
    const ActionBinding& b = Of(action);
    for (Key k : b.keys)
        if (k != Key::None && input.GetKey(k)) return true;
    return b.pad != PadButton::None && input.GetPadButton(b.pad);
}

ControlAction ControlBindings::HolderOf(Key key) const {
    for (std::size_t i = 0; i < kControlActions; ++i)
        for (Key k : actions_[i].keys)
            if (k == key) return static_cast<ControlAction>(i);
    return ControlAction::Count;
}

ControlAction ControlBindings::HolderOf(PadButton pad) const {
    for (std::size_t i = 0; i < kControlActions; ++i)
        if (actions_[i].pad == pad) return static_cast<ControlAction>(i);
    return ControlAction::Count;
}

bool ControlBindings::Consistent() const {
    for (std::size_t i = 0; i < kControlActions; ++i) {
        const ActionBinding& b = actions_[i];
        for (std::size_t s = 0; s < b.keys.size(); ++s) {
            const Key k = b.keys[s];
            if (k == Key::None) continue;
            if (ReservedKey(k) || HolderOf(k) != static_cast<ControlAction>(i) || (s == 0 && b.keys[1] == k)) return false;
        }
        if (b.pad != PadButton::None && (ReservedPad(b.pad) || HolderOf(b.pad) != static_cast<ControlAction>(i)))
            return false;
    }
    return Of(ControlAction::Back).keys[0] != Key::None || Of(ControlAction::Back).keys[1] != Key::None;
}
