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
    Count
};
// The phone's back key is Escape on the desktop.
constexpr Key kBackKey = Key::Escape;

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
    void SetGamepadAxis(Axis axis, float value) { gamepadAxes_[static_cast<std::size_t>(axis)] = value; }
    // A key or pad button with no Key of its own went down.
    void PressUnnamed() { pendingAnyPressed_ = true; }
    // Lets go of everything, as when the window loses focus.
    void ReleaseAll();
    // Makes the presses and releases fed since the last frame this frame's; called by the engine
    // after the platform's events, so that what a test feeds between frames counts too.
    void BeginFrame();

private:
    static constexpr std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> down_{}, pressed_{}, released_{}, pendingPressed_{}, pendingReleased_{};
    std::array<bool, 3> mouse_{}, mousePressed_{}, mouseReleased_{}, pendingMousePressed_{}, pendingMouseReleased_{};
    bool anyPressed_ = false, pendingAnyPressed_ = false;
    Vec2 mousePosition_;
    std::vector<Touch> touches_;
    std::array<float, 2> gamepadAxes_{};
};

}  // namespace engine
