// The SDL_Renderer backend, shared by the window and the offscreen surface. Platform code only.
#pragma once

#include "engine/render/render_backend.h"

#include <memory>

struct SDL_Renderer;

namespace engine {

// Does not own the renderer; textures and fonts it made die with it.
std::unique_ptr<RenderBackend> CreateSdlRenderBackend(SDL_Renderer* renderer);

}  // namespace engine
