/*
 * Renders engine frames into a surface in memory, with no window. The constructor builds a chain
 * of surface, software renderer and render backend, then registers the backend and a
 * developer-window hook with the engine's render world. Render draws a frame through that chain,
 * after which ReadPixels or SavePng can fetch the picture. The destructor unhooks first and then
 * takes the chain down from its far end.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/imgui_pass.h"
#include "engine/platform/platform.h"
#include "engine/render/render_world.h"
#include "engine/render/sdl_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

struct OffscreenPlatform::State {
    Engine& engine;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RenderBackend> backend;
    int width, height;
    // The developer windows, once the game has some to draw.
    std::unique_ptr<ImGuiPass> imgui;

    // Reached through the overPass hook. The null window tells ImGuiPass to take size and time
    // from Draw's arguments.
    void DrawDevOverlay() {
        const DevOverlay& overlay = engine.render().devOverlay();
        if (!overlay.draw) return;
        if (!imgui) imgui = std::make_unique<ImGuiPass>(renderer, nullptr, engine.render().fonts().Default());
        imgui->Draw(overlay, width, height, engine.time().unscaledDeltaTime);
    }
};

OffscreenPlatform::OffscreenPlatform(Engine& engine, int width, int height)
    : state_(std::make_unique<State>(State{engine, nullptr, nullptr, nullptr, width, height, nullptr})) {
    state_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    state_->renderer = SDL_CreateSoftwareRenderer(state_->surface);
    state_->backend = CreateSdlRenderBackend(state_->renderer);
    engine.application().screenWidth = width;
    engine.application().screenHeight = height;
    Engine::Get().render().SetBackend(state_->backend.get());
    // The raw pointer holds because State lives on the heap and the destructor clears the hook
    // before State goes.
    Engine::Get().render().overPass = [state = state_.get()] { state->DrawDevOverlay(); };
}

OffscreenPlatform::~OffscreenPlatform() {
    // Another platform may have registered its own backend since; that one is left in place.
    if (Engine::Get().render().backend() == state_->backend.get()) Engine::Get().render().SetBackend(nullptr);
    Engine::Get().render().overPass = nullptr;
    // The ImGui texture and the backend depend on the renderer, and the renderer draws into the
    // surface, so this order matters.
    state_->imgui.reset();
    state_->backend.reset();
    SDL_DestroyRenderer(state_->renderer);
    SDL_FreeSurface(state_->surface);
}

void OffscreenPlatform::BeginFrame() {
    state_->engine.application().screenWidth = state_->width;
    state_->engine.application().screenHeight = state_->height;
}

void OffscreenPlatform::Render() { Engine::Get().render().DrawFrame(); }

RenderBackend& OffscreenPlatform::backend() { return *state_->backend; }

PixelImage OffscreenPlatform::ReadPixels() { return state_->backend->ReadPixels(); }

// Saves the surface the software renderer draws into, so call it after Render.
bool OffscreenPlatform::SavePng(const std::filesystem::path& file) {
    if (IMG_SavePNG(state_->surface, file.string().c_str()) != 0) {
        Log::Error("cannot write screenshot {}: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
