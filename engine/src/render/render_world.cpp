/*
 * Keeps the registered renderers, sorts them into draw order and lets them fill one DrawList for
 * the backend. DrawFrame builds that list first and, while the application is idle, compares it
 * with the last one shown to skip drawing an unchanged picture.
 */
#include "engine/render/render_world.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

// The enable sequence settles ties, which std::sort would otherwise leave in no fixed order.
// Overlays come after everything else and ignore the sorting layer.
bool RenderWorld::DrawsBefore(const Renderer* x, const Renderer* y) {
    if (x->overlay != y->overlay) return !x->overlay;
    if (!x->overlay && x->sortingLayerIndex() != y->sortingLayerIndex())
        return x->sortingLayerIndex() < y->sortingLayerIndex();
    if (x->sortingOrder != y->sortingOrder) return x->sortingOrder < y->sortingOrder;
    return x->enableSequence() < y->enableSequence();
}

void RenderWorld::Add(Renderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) renderers_.push_back(renderer);
}

void RenderWorld::Remove(Renderer* renderer) { std::erase(renderers_, renderer); }

void RenderWorld::SetBackend(RenderBackend* backend) {
    backend_ = backend;
    // DrawFrame compares this number too, so a frame shown by the previous backend never counts as
    // current.
    ++generation_;
}

void RenderWorld::SortedRenderers(std::vector<Renderer*>& out) const {
    out = renderers_;
    std::sort(out.begin(), out.end(), DrawsBefore);
}

void RenderWorld::BuildFrame(DrawList& list, RenderBackend& backend) {
    list.Clear();
    SortedRenderers(sorted_);
    const Camera* camera = mainCamera();
    RenderContext context{list, backend, camera ? camera->WorldToPixels() : Affine2{}, generation_};
    for (Renderer* r : sorted_) {
        // Without a camera there is no world to pixel mapping, so only overlays are drawn.
        if (!r->overlay && !camera) continue;
        r->Emit(context);
    }
}

void RenderWorld::DrawFrame() {
    lastFramePresented_ = false;
    if (!backend_) return;
    const Camera* camera = mainCamera();
    const Color clear = camera ? camera->backgroundColor : Color::Black();
    // Built even if nothing ends up drawn, since comparing the list is how a change is noticed.
    BuildFrame(frame_, *backend_);
    const int width = backend_->outputWidth(), height = backend_->outputHeight();
    // The developer windows change without the world: with them on, every frame is drawn.
    const bool idle = Engine::Exists() && Engine::Get().application().idle() && !devOverlay_.draw;
    if (idle && !redraw_ && shown_.valid && shown_.clear == clear && shown_.width == width &&
        shown_.height == height && shown_.generation == generation_ && shown_.list == frame_)
        return;
    backend_->Clear(clear);
    backend_->Draw(frame_);
    if (overPass) overPass();
    backend_->Present();
    lastFramePresented_ = true;
    ++presentedFrames_;
    // Cleared only after presenting, so a request for a redraw survives skipped frames.
    redraw_ = false;
    // The copy reuses its buffers, and is made only while idle, when frames are few.
    shown_.valid = idle;
    if (idle) {
        shown_.clear = clear;
        shown_.width = width;
        shown_.height = height;
        shown_.generation = generation_;
        shown_.list = frame_;
    }
}

void RenderWorld::LoadAhead(std::string_view collection) {
    if (!backend_) return;
    if (const SpriteCollection* c = spriteCollections_.Find(collection)) c->Texture(*backend_, generation_);
}

// The first camera tagged MainCamera wins, then the first in the list; null when there is none.
Camera* RenderWorld::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

// The next call overwrites the returned list.
const std::vector<Canvas*>& RenderWorld::CanvasesTopMostFirst() const {
    // Kept between calls so that its room is reused.
    topMostFirst_ = canvases_;
    // Swapping the arguments reverses the draw order, so the canvas drawn last comes first.
    std::sort(topMostFirst_.begin(), topMostFirst_.end(), [](const Canvas* a, const Canvas* b) { return DrawsBefore(b, a); });
    return topMostFirst_;
}

}  // namespace engine
