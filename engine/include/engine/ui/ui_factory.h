// Shorthands for building interface objects in scene and template builders.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <string>
#include <string_view>

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

struct ButtonParts {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
};

// A screen-space canvas scaled from the reference resolution.
Canvas* CreateCanvas(std::string name, Vec2 referenceResolution = {1280, 720}, int sortingOrder = 0);
// An object with a rect transform under `parent`, anchored at `anchor` with a size.
GameObject* CreateRect(GameObject* parent, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 position = {},
                       Vec2 size = {100, 100});
// A flat colour or a sprite; an empty collection makes a flat colour.
Image* CreateImage(GameObject* parent, std::string name, std::string_view collection, std::string_view sprite,
                   Vec2 anchor, Vec2 position, Vec2 size, Color color = Color::White());
Text* CreateText(GameObject* parent, std::string name, std::string_view text, float fontSize, Vec2 anchor,
                 Vec2 position, Vec2 size, Color color = Color::White());
// The interface's button sprite, nine-sliced, with a label child "Text".
ButtonParts CreateButton(GameObject* parent, std::string name, std::string_view label, Vec2 anchor, Vec2 position,
                         Vec2 size, Color color);

}  // namespace engine
