#include "engine/core/input.h"

namespace engine {

void Input::SetKey(Key k, bool down) {
    const std::size_t i = Index(k);
    if (down && !down_[i]) pressed_[i] = true;
    if (!down && down_[i]) released_[i] = true;
    down_[i] = down;
}

void Input::SetMouseButton(int b, bool down) {
    if (b < 0 || b >= 3) return;
    if (down && !mouse_[b]) mousePressed_[b] = true;
    if (!down && mouse_[b]) mouseReleased_[b] = true;
    mouse_[b] = down;
}

void Input::ReleaseAll() {
    for (std::size_t i = 0; i < kKeys; ++i)
        if (down_[i]) SetKey(static_cast<Key>(i), false);
    for (int b = 0; b < 3; ++b) SetMouseButton(b, false);
    touches_.clear();
}

void Input::BeginFrame() {
    pressed_.fill(false);
    released_.fill(false);
    mousePressed_.fill(false);
    mouseReleased_.fill(false);
}

}  // namespace engine
