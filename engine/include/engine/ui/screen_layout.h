// How a screen holds on every window, from 800x600 to 3840x2160 and from 4:3 to 21:9:
//  - a screen canvas scales so that its 1280x720 reference fits inside the window (Expand): it is
//    never smaller than the reference, and the extra length of a tall or wide window is room;
//  - every element anchors to the window's edge or corner it belongs to (the anchors below), with
//    offsets measured from that edge, so the extra room opens up between elements, never over them;
//  - a text shrinks to its box (Text::bestFit, on by default); a paragraph also wraps (Text::wrap);
//  - an element that needs its own place (a HUD bar, a counter, a button) carries a LayoutSlot:
//    CheckLayout reports two slots of one canvas that overlap, a text drawn past its box and
//    anything reaching past the screen's edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;

namespace anchor {
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace anchor

// Marks an element whose drawn graphics (its own and its children's) no other slot may cover.
class LayoutSlot : public Component {};

// What is wrong with the canvas as the last frame drew it, one line per fault; empty when it holds.
// Inactive and wholly off-screen (slid away) objects are left alone, and of texts only those that
// frame drew.
std::vector<std::string> CheckLayout(const Canvas& canvas);

}  // namespace engine
