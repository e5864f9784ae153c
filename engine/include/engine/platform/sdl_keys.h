// SDL scancodes as the engine's keys. Platform code only.
#pragma once

#include "engine/core/input.h"

#include <SDL_scancode.h>

namespace engine {

Key KeyFromScancode(SDL_Scancode code);

}  // namespace engine
