// What one engine draws: every enabled renderer, drawn through the current backend in the order
// sorting layer, then order in layer, then first enabled; overlays last. It also keeps what the
// drawing needs by name: the cameras, the interface canvases, the sorting layers, the sprite
// collections and the interface font.
#pragma once

#include "engine/core/color.h"
#include "engine/render/dev_overlay.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_collection.h"
#include "engine/ui/font.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Renderer;
class RenderBackend;

class RenderWorld {
public:
    RenderWorld() = default;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    std::uint64_t NextSequence() { return ++sequence_; }

    // The backend frames are drawn to; null (headless): nothing is drawn.
    void SetBackend(RenderBackend* backend);
    RenderBackend* backend() const { return backend_; }
    // Bumped whenever the backend changes, so textures made for an old one are remade.
    std::uint32_t generation() const { return generation_; }

    static bool DrawsBefore(const Renderer* x, const Renderer* y);
    // The enabled renderers in draw order.
    void SortedRenderers(std::vector<Renderer*>& out) const;
    // Clears to the main camera's background, draws every renderer, then `overPass`, presents.
    // While the application is idle a frame the same as the one on screen is not drawn again.
    void DrawFrame();
    // What the platform draws over each frame before it is shown (the developer windows).
    std::function<void()> overPass;
    DevOverlay& devOverlay() { return devOverlay_; }
    // The next frame is drawn even when idle and unchanged (the window was uncovered or resized).
    void Redraw() { redraw_ = true; }
    // Frames presented since the start; whether the last DrawFrame presented one.
    std::uint64_t presentedFrames() const { return presentedFrames_; }
    bool lastFramePresented() const { return lastFramePresented_; }
    // Fills `list` without a backend call (benchmarks, tests).
    void BuildFrame(DrawList& list, RenderBackend& backend);
    const DrawList& lastFrame() const { return frame_; }

    // Enabled cameras, in the order they were enabled.
    void AddCamera(Camera* camera) { cameras_.push_back(camera); }
    void RemoveCamera(Camera* camera) { std::erase(cameras_, camera); }
    // The camera tagged "MainCamera", else the first enabled one; null when there is none.
    Camera* mainCamera() const;

    void AddCanvas(Canvas* canvas) { canvases_.push_back(canvas); }
    void RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }
    // Enabled canvases, top-most first; good until the next call.
    const std::vector<Canvas*>& CanvasesTopMostFirst() const;

    // Loads a collection's atlas into the backend now rather than at the first frame that draws
    // it; nothing without a backend.
    void LoadAhead(std::string_view collection);

    SortingLayers& sortingLayers() { return sortingLayers_; }
    SpriteCollections& spriteCollections() { return spriteCollections_; }
    Fonts& fonts() { return fonts_; }

private:
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> sorted_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;
    mutable std::vector<Canvas*> topMostFirst_;
    DrawList frame_;
    // What is on screen, kept only while idle; compared with each new frame.
    struct Shown {
        bool valid = false;
        Color clear;
        int width = 0, height = 0;
        std::uint32_t generation = 0;
        DrawList list;
    };
    Shown shown_;
    bool redraw_ = false;
    bool lastFramePresented_ = false;
    std::uint64_t presentedFrames_ = 0;
    RenderBackend* backend_ = nullptr;
    std::uint32_t generation_ = 1;
    std::uint64_t sequence_ = 0;
    SortingLayers sortingLayers_;
    SpriteCollections spriteCollections_;
    Fonts fonts_;
    DevOverlay devOverlay_;
};

}  // namespace engine
