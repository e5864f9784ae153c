#include "engine/render/render_world.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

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
        if (!r->overlay && !camera) continue;
        r->Emit(context);
    }
}

void RenderWorld::DrawFrame() {
    if (!backend_) return;
    const Camera* camera = mainCamera();
    backend_->Clear(camera ? camera->backgroundColor : Color::Black());
    BuildFrame(frame_, *backend_);
    backend_->Draw(frame_);
    if (overPass) overPass();
    backend_->Present();
}

Camera* RenderWorld::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::CanvasesTopMostFirst(std::vector<Canvas*>& out) const {
    out = canvases_;
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return DrawsBefore(b, a); });
}

}  // namespace engine
