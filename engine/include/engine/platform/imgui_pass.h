// Dear ImGui on an SDL_Renderer: the context, SDL2's event backend (in a window) and the drawing of
// ImGui's triangles through SDL_RenderGeometry. Made by a platform on the first frame the game
// has developer windows to draw. Platform code only.
#pragma once

#include "engine/render/dev_overlay.h"

#include <filesystem>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;
struct ImDrawData;
struct ImGuiContext;

namespace engine {

class ImGuiPass {
public:
    // `window` null: an offscreen surface, sized by each Draw call.
    ImGuiPass(SDL_Renderer* renderer, SDL_Window* window, const std::filesystem::path& font);
    ~ImGuiPass();
    ImGuiPass(const ImGuiPass&) = delete;
    ImGuiPass& operator=(const ImGuiPass&) = delete;

    // Hands the event to ImGui; true when the developer windows took it, so the game must not see
    // it. Releases are never taken, or a key or button held for the game would stick.
    bool Take(const SDL_Event& event);
    // One ImGui frame of `overlay.draw` over what the renderer holds, before it is presented.
    void Draw(const DevOverlay& overlay, int width, int height, float deltaTime);

private:
    void RenderDrawData(const ImDrawData& data);

    SDL_Renderer* renderer_;
    SDL_Window* window_;
    ImGuiContext* context_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace engine
