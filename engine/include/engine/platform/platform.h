// The platforms a run can draw to: a desktop window with its events, or an offscreen surface.
#pragma once

#include "engine/core/engine_system.h"
#include "engine/render/render_backend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = "Dustrun";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // Borderless desktop fullscreen, or a window; given, it is also kept as the choice for later
    // runs. None: as the player last left it (F11, Alt+Enter, the settings).
    std::optional<bool> fullscreen;
    // Extra gamepad mappings (SDL's text form), read in this order; files that do not exist are skipped.
    std::vector<std::filesystem::path> padMappings;
    // The window's icon: a sprite of a baked collection, fitted into a square; empty: none.
    std::string iconCollection, iconSprite;
};

// The preference entry (an integer, 1 for fullscreen) that keeps the window's choice between runs:
// the engine's own, which a reset of the game's progress leaves alone.
inline constexpr const char* kFullscreenPreferenceKey = "Fullscreen";

// Opens the window and feeds its events to the engine; null (with an error line) if no display works.
std::unique_ptr<EngineSystem> CreateWindowPlatform(Engine& engine, const WindowOptions& options);

// Draws every frame into a software surface of a fixed size; no display needed.
class OffscreenPlatform : public EngineSystem {
public:
    OffscreenPlatform(Engine& engine, int width, int height);
    ~OffscreenPlatform() override;

    void BeginFrame() override;
    void Render() override;

    RenderBackend& backend();
    PixelImage ReadPixels();
    // False (with an error line) when the file cannot be written.
    bool SavePng(const std::filesystem::path& file);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
