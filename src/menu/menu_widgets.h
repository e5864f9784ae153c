// The menu's building blocks: captions that follow the language, round icon buttons, text
// buttons and the cream windows of the settings.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MenuView;

// A one-line caption for `key`, shrunk to fit its box, written again when the language changes.
engine::Text* MenuCaption(MenuView& view, engine::GameObject* parent, std::string name, std::string_view key, float size,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box, engine::Color color);
// A round paper button with an icon of `collection` on it (none for an empty name); the icon is its child "Icon".
engine::Button* RoundButton(engine::GameObject* parent, std::string name, std::string_view collection, std::string_view icon,
                            engine::Vec2 anchor, engine::Vec2 position, float size);
// The interface's button with a caption for `key` in cream.
engine::Button* MenuTextButton(MenuView& view, engine::GameObject* parent, std::string name, std::string_view key,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Color color);
// A cream window, nine-sliced, on a dark veil over the whole screen that keeps presses from the
// screen behind; returns the window (the veil is its parent, the object shown and hidden).
engine::GameObject* MenuWindow(engine::GameObject* parent, std::string name, engine::Vec2 size);
engine::Image* Picture(engine::GameObject* parent, std::string name, std::string_view collection, std::string_view sprite,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
