#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/render_world.h"
#include "engine/render/sorting_layers.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerName_ = std::string(name);
    sortingLayerIndex_ = SortingLayers::IndexOf(name);
}

void Renderer::OnEnable() {
    if (sortingLayerIndex_ < 0) sortingLayerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
    if (sequence_ == 0) sequence_ = RenderWorld::NextSequence();
    RenderWorld::Add(this);
}

void Renderer::OnDisable() { RenderWorld::Remove(this); }

Affine2 WorldMatrix(const GameObject& object) {
    Affine2 m;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Transform& t = o->transform();
        m = Affine2::TRS(t.localPosition().xy(), t.localRotation(), t.localScale()) * m;
    }
    return m;
}

}  // namespace engine
