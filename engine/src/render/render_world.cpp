#include "engine/render/render_world.h"

#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace engine {
namespace {

struct WorldState {
    std::vector<Renderer*> renderers;
    std::vector<Renderer*> sorted;
    DrawList frame;
    RenderBackend* backend = nullptr;
    std::uint32_t generation = 1;
    std::uint64_t sequence = 0;
};

WorldState& State() {
    static WorldState state;
    return state;
}

}  // namespace

bool RenderWorld::DrawsBefore(const Renderer* x, const Renderer* y) {
    if (x->overlay != y->overlay) return !x->overlay;
    if (!x->overlay && x->sortingLayerIndex() != y->sortingLayerIndex())
        return x->sortingLayerIndex() < y->sortingLayerIndex();
    if (x->sortingOrder != y->sortingOrder) return x->sortingOrder < y->sortingOrder;
    return x->enableSequence() < y->enableSequence();
}

void RenderWorld::Add(Renderer* renderer) {
    auto& list = State().renderers;
    if (std::find(list.begin(), list.end(), renderer) == list.end()) list.push_back(renderer);
}

void RenderWorld::Remove(Renderer* renderer) { std::erase(State().renderers, renderer); }

std::uint64_t RenderWorld::NextSequence() { return ++State().sequence; }

void RenderWorld::SetBackend(RenderBackend* backend) {
    State().backend = backend;
    ++State().generation;
}

RenderBackend* RenderWorld::backend() { return State().backend; }
std::uint32_t RenderWorld::generation() { return State().generation; }

void RenderWorld::SortedRenderers(std::vector<Renderer*>& out) {
    out = State().renderers;
    std::sort(out.begin(), out.end(), DrawsBefore);
}

void RenderWorld::BuildFrame(DrawList& list, RenderBackend& backend) {
    WorldState& s = State();
    list.Clear();
    SortedRenderers(s.sorted);
    const Camera* camera = Camera::main();
    RenderContext context{list, backend, camera ? camera->WorldToPixels() : Affine2{}, s.generation};
    for (Renderer* r : s.sorted) {
        if (!r->overlay && !camera) continue;
        r->Emit(context);
    }
}

void RenderWorld::DrawFrame() {
    WorldState& s = State();
    if (!s.backend) return;
    const Camera* camera = Camera::main();
    s.backend->Clear(camera ? camera->backgroundColor : Color::Black());
    BuildFrame(s.frame, *s.backend);
    s.backend->Draw(s.frame);
    s.backend->Present();
}

const DrawList& RenderWorld::lastFrame() { return State().frame; }

}  // namespace engine
