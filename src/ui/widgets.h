// The interface's common pieces, built the same way on every screen.
#pragma once

#include "engine/core/vector.h"
#include "engine/core/color.h"
#include "engine/ui/text.h"
#include "ui/palette.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A picture that lets presses through and keeps its proportions; one the art does not hold
// draws nothing rather than a white box.
engine::Image* CreatePicture(engine::GameObject* parent, std::string name, std::string_view collection,
                             std::string_view sprite, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// The same with a frame of the collection's sheet.
engine::Image* CreatePicture(engine::GameObject* parent, std::string name, std::string_view collection, int frame,
                             engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

// An "Interface" sprite nine-sliced at its 60-pixel corners, drawn at `borderScale`.
engine::Image* CreatePanel(engine::GameObject* parent, std::string name, std::string_view sprite, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float borderScale,
                           engine::Color color = engine::Color::White());

// One line of text in its box.
engine::Text* CreateLabel(engine::GameObject* parent, std::string name, std::string_view text, float size,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                          engine::TextAnchor align = engine::TextAnchor::MiddleCenter, engine::Color color = kInk);
