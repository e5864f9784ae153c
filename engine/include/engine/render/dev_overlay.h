// Developer windows on Dear ImGui over the game's frame. The game sets `draw` (ImGui calls only);
// a platform that draws frames (the window, the offscreen surface) runs it once per drawn frame
// inside an ImGui frame, after the game's own drawing, and keeps from the game's input the clicks
// and keys those windows take. Headless runs never call it, so no game state may depend on it.
#pragma once

#include <functional>

namespace engine {

struct DevOverlay {
    // Empty: no ImGui frame is made at all.
    std::function<void()> draw;
};

}  // namespace engine
