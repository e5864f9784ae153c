// The fortune screen's animations, each a clip named FortuneView::kClip on an object of its own
// (the lamp ring has two), all on real time: the screen moves whatever the time scale.
#pragma once

#include "engine/core/vector.h"

#include <array>
#include <string>

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace fortune_clips {

// A candy child "Candy" flies from `from` into the creature's mouth, then the object squashes.
engine::Animation* EatCandy(engine::GameObject& creature, engine::Vec2 from);
// The object rocks from side to side while the wheel turns.
engine::Animation* Rock(engine::GameObject& object);
// The object's image flashes once and fades.
engine::Animation* Flash(engine::GameObject& object);
// The object's image blinks three times.
engine::Animation* Blink(engine::GameObject& object);
// The object pops up, holds and shrinks away, showing only its child `shown` of `icons`.
engine::Animation* Prize(engine::GameObject& object, const std::array<std::string, 4>& icons, std::size_t shown);
// "Lamp_rotation" turns the ring step by step for ever; "Lamp_whill" blinks it.
engine::Animation* Lamps(engine::GameObject& ring);

}  // namespace fortune_clips
