// What the player's keys and pad buttons do: each action takes up to two keys and one pad
// button, and no key or pad button serves two actions. The race and the screens ask here, so
// the actions they hear stay the same whatever the player bound.
#pragma once

#include "engine/core/input.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ControlAction : std::uint8_t { Jump, Fire, Pause, Back, LeaveCar, EnterCar, Count };
inline constexpr std::size_t kControlActions = static_cast<std::size_t>(ControlAction::Count);

// "Jump", "Fire", ...: the action's name in the bindings file.
std::string_view ControlActionName(ControlAction action);

struct ActionBinding {
    std::array<engine::Key, 2> keys{engine::Key::None, engine::Key::None};
    engine::PadButton pad = engine::PadButton::None;
    bool operator==(const ActionBinding&) const = default;
};

struct BindOutcome {
    enum class Kind : std::uint8_t { Bound, Taken, Reserved, LastBackKey };
    Kind kind = Kind::Bound;
    ControlAction holder = ControlAction::Count;  // the action that holds it (Taken)
    bool bound() const { return kind == Kind::Bound; }
};

class ControlBindings {
public:
    // Space or Up jumps (pad A), Ctrl or Right fires (pad X), P pauses (Start), Escape backs
    // (B); O and I leave and enter the car.
    static ControlBindings Defaults();

    const ActionBinding& Of(ControlAction action) const { return actions_[Index(action)]; }
    // As read from a file, unchecked: see Consistent.
    void Set(ControlAction action, const ActionBinding& binding) { actions_[Index(action)] = binding; }

    // Puts `key` in slot 0 or 1 of `action`; refused while another action holds it, for the
    // keys the game keeps for itself (fullscreen, the debug panel), and Key::None (clearing) for
    // the last key of Back.
    BindOutcome BindKey(ControlAction action, std::size_t slot, engine::Key key);
    // PadButton::None clears; the pad's Back and Guide stay the interface's.
    BindOutcome BindPad(ControlAction action, engine::PadButton pad);

    // The action's key or pad button went down this frame.
    bool Pressed(ControlAction action, const engine::Input& input) const;
    bool Held(ControlAction action, const engine::Input& input) const;

    // The action that holds `key` or `pad`; Count when none does.
    ControlAction HolderOf(engine::Key key) const;
    ControlAction HolderOf(engine::PadButton pad) const;
    // No key or pad button serves two actions.
    bool Consistent() const;

    bool operator==(const ControlBindings&) const = default;

private:
    static constexpr std::size_t Index(ControlAction a) { return static_cast<std::size_t>(a); }
    std::array<ActionBinding, kControlActions> actions_{};
};
