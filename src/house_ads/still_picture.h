// The house promotion's pictures: a sprite that takes no presses, so the video's and the banner's
// scenery never hides a button from the screen below.
#pragma once

#include "engine/core/vector.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

engine::Image* Still(engine::GameObject* parent, std::string name, std::string_view collection, std::string_view sprite,
                     engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
