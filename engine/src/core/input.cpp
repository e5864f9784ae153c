/*
 * Collects key, pad, mouse and stick changes as they arrive and turns them into press and release
 * edges per frame. The setters change the held state at once and note edges in pending arrays.
 * BeginFrame copies those into the arrays for the frame and empties the pending ones. An edge
 * therefore shows for one frame, even when a button goes down and up again between two BeginFrame
 * calls.
 */
#include "engine/core/input.h"

namespace engine {

void Input::SetKey(Key k, bool down) {
    const std::size_t i = Index(k);
    // A repeated down while the key is held, as from key repeat, gives no new press.
    if (down && !down_[i]) {
        pendingPressed_[i] = pendingAnyPressed_ = true;
        lastDevice_ = InputDevice::Keyboard;
    }
    if (!down && down_[i]) pendingReleased_[i] = true;
    down_[i] = down;
}

void Input::SetPadButton(PadButton b, bool down) {
    const std::size_t i = PadIndex(b);
    if (down && !padDown_[i]) {
        pendingPadPressed_[i] = pendingAnyPressed_ = true;
        lastDevice_ = InputDevice::Gamepad;
    }
    if (!down && padDown_[i]) pendingPadReleased_[i] = true;
    padDown_[i] = down;
}

void Input::SetGamepadAxis(Axis axis, float value) {
    // A stick at rest drifts a little; only a real tip tells the player took the pad.
    if (value > 0.5f || value < -0.5f) lastDevice_ = InputDevice::Gamepad;
    gamepadAxes_[static_cast<std::size_t>(axis)] = value;
}

void Input::SetPadConnected(bool connected) {
    // The count stops at zero, so a disconnect without a matching connect can't turn it negative.
    padCount_ = connected ? padCount_ + 1 : (padCount_ > 0 ? padCount_ - 1 : 0);
    pendingPadsChanged_ = true;
}

void Input::SetMouseButton(int b, bool down) {
    // Other buttons are dropped, as the mouse arrays are only indexed from 0 to 2.
    if (b < 0 || b >= 3) return;
    if (down && !mouse_[b]) {
        pendingMousePressed_[b] = pendingAnyPressed_ = true;
        lastDevice_ = InputDevice::Mouse;
    }
    if (!down && mouse_[b]) pendingMouseReleased_[b] = true;
    mouse_[b] = down;
}

float Input::GetAxis(Axis axis) const {
    const bool horizontal = axis == Axis::Horizontal;
    const Key minus1 = horizontal ? Key::Left : Key::Down, minus2 = horizontal ? Key::A : Key::S;
    const Key plus1 = horizontal ? Key::Right : Key::Up, plus2 = horizontal ? Key::D : Key::W;
    float value = gamepadAxes_[static_cast<std::size_t>(axis)];
    if (GetKey(minus1) || GetKey(minus2)) value -= 1.0f;
    if (GetKey(plus1) || GetKey(plus2)) value += 1.0f;
    // Keys add to the stick, so the sum needs a clamp: a stick at 0.4 plus the right key gives
    // 1.4, cut to 1. Opposite keys cancel out and leave the stick's value.
    return value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
}

// Goes through the setters rather than clearing the arrays, so that each held button still reports
// its release in the next BeginFrame.
void Input::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i)
        if (down_[i]) SetKey(static_cast<Key>(i), false);
    for (std::size_t i = 0; i < kPadButtons; ++i)
        if (padDown_[i]) SetPadButton(static_cast<PadButton>(i), false);
    for (int b = 0; b < 3; ++b) SetMouseButton(b, false);
    touches_.clear();
    gamepadAxes_.fill(0.0f);
}

void Input::BeginFrame() {
    anyPressed_ = pendingAnyPressed_;
    // Touches have no pending flag; a new one is recognised by its phase, so this must run after
    // anyPressed_ is assigned above.
    for (const Touch& t : touches_) {
        if (t.phase != TouchPhase::Began) continue;
        anyPressed_ = true;
        lastDevice_ = InputDevice::Touch;
    }
    padsChanged_ = pendingPadsChanged_;
    pendingPadsChanged_ = false;
    padPressed_ = pendingPadPressed_;
    padReleased_ = pendingPadReleased_;
    pendingPadPressed_.fill(false);
    pendingPadReleased_.fill(false);
    pendingAnyPressed_ = false;
    pressed_ = pendingPressed_;
    released_ = pendingReleased_;
    mousePressed_ = pendingMousePressed_;
    mouseReleased_ = pendingMouseReleased_;
    pendingPressed_.fill(false);
    pendingReleased_.fill(false);
    pendingMousePressed_.fill(false);
    pendingMouseReleased_.fill(false);
}

}  // namespace engine
