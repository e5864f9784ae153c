// Developer windows on Dear ImGui over the game's frame. The game sets `draw` (ImGui calls only);
// a platform that draws frames (the window, the offscreen surface) runs it once per drawn frame
// inside an ImGui frame, after the game's own drawing. Headless runs never call it, so no game
// state may depend on it having run.
#pragma once

#include <functional>

namespace engine {

struct DevOverlay {
    // Empty: no ImGui frame is made at all.
    std::function<void()> draw;
    // Written by the platform each drawn frame: the developer windows take the pointer or the
    // keyboard, so the game's input does not see them.
    bool wantsPointer = false;
    bool wantsKeyboard = false;
};

}  // namespace engine
