// Keys, pointer and touches for this frame. The platform (or a test) feeds it; the game reads it.
#pragma once

#include "engine/core/vector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class Key : std::uint8_t {
    None, Escape, Space, Return, Up, Down, Left, Right, LeftCtrl, RightCtrl, LeftShift, RightShift, Tab, Backquote,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Backspace, Delete,
    Count
};
// The phone's back key is Escape on the desktop.
constexpr Key kBackKey = Key::Escape;

// A gamepad's buttons in SDL's GameController layout (A is the bottom face button).
enum class PadButton : std::uint8_t {
    None, A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

// What the player last pressed with: hints and on-screen buttons speak of that device.
enum class InputDevice : std::uint8_t { Keyboard, Mouse, Touch, Gamepad };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// Keyboard arrows and WASD combined with a gamepad's left stick, -1..1.
enum class Axis : std::uint8_t { Horizontal, Vertical };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    bool GetKey(Key k) const { return down_[Index(k)]; }
    bool GetKeyDown(Key k) const { return pressed_[Index(k)]; }
    bool GetKeyUp(Key k) const { return released_[Index(k)]; }
    // This frame's press of `k` was taken by the interface: GetKeyDown says no from now on,
    // GetKey still tells it is held.
    void Use(Key k) { pressed_[Index(k)] = false; }

    bool GetPadButton(PadButton b) const { return padDown_[PadIndex(b)]; }
    bool GetPadButtonDown(PadButton b) const { return padPressed_[PadIndex(b)]; }
    bool GetPadButtonUp(PadButton b) const { return padReleased_[PadIndex(b)]; }
    // As Use, for a pad button.
    void Use(PadButton b) { padPressed_[PadIndex(b)] = false; }

    InputDevice lastDevice() const { return lastDevice_; }
    // Pads plugged in now.
    int padCount() const { return padCount_; }
    // A pad was plugged in or pulled out since the last frame.
    bool padsChanged() const { return padsChanged_; }

    bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouse_[b]; }
    bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mousePressed_[b]; }
    bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseReleased_[b]; }
    Vec2 mousePosition() const { return mousePosition_; }
    // Something went down this frame: a key (named here or not), a mouse button, a new finger or
    // a pad button. What the interface took counts too.
    bool anyPressed() const { return anyPressed_; }

    const std::vector<Touch>& touches() const { return touches_; }

    float GetAxis(Axis axis) const;
    // The gamepad's left stick alone, -1..1 (up is positive).
    float gamepadAxis(Axis axis) const { return gamepadAxes_[static_cast<std::size_t>(axis)]; }

    // Fed by the platform or a test.
    void SetKey(Key k, bool down);
    void SetMouseButton(int b, bool down);
    void SetMousePosition(Vec2 p) { mousePosition_ = p; }
    void SetTouches(const std::vector<Touch>& t) { touches_ = t; }
    void SetGamepadAxis(Axis axis, float value);
    void SetPadButton(PadButton b, bool down);
    // A pad came or went; a pad that went lets go of what it held first (SetPadButton).
    void SetPadConnected(bool connected);
    // A key or pad button with no Key of its own went down.
    void PressUnnamed() { pendingAnyPressed_ = true; }
    // Lets go of everything, as when the window loses focus.
    void ReleaseAll();
    // Makes the presses and releases fed since the last frame this frame's; called by the engine
    // after the platform's events, so that what a test feeds between frames counts too.
    void BeginFrame();

private:
    static constexpr std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t PadIndex(PadButton b) { return static_cast<std::size_t>(b); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
    std::array<bool, kPadButtons> padDown_{}, padPressed_{}, padReleased_{}, pendingPadPressed_{}, pendingPadReleased_{};
    InputDevice lastDevice_ = InputDevice::Keyboard;
    int padCount_ = 0;
    bool padsChanged_ = false, pendingPadsChanged_ = false;
    std::array<bool, kKeys> down_{}, pressed_{}, released_{}, pendingPressed_{}, pendingReleased_{};
    std::array<bool, 3> mouse_{}, mousePressed_{}, mouseReleased_{}, pendingMousePressed_{}, pendingMouseReleased_{};
    bool anyPressed_ = false, pendingAnyPressed_ = false;
    Vec2 mousePosition_;
    std::vector<Touch> touches_;
    std::array<float, 2> gamepadAxes_{};
};

}  // namespace engine
