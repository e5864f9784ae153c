// A step of keyboard or gamepad focus on the screen.
#pragma once

#include <cstdint>

namespace engine {

enum class MoveDirection : std::uint8_t { None, Up, Down, Left, Right };

}  // namespace engine
