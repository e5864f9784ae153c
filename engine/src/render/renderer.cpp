/*
 * Registers a renderer with the world while it is enabled, and composes an object's world matrix.
 */
#include "engine/render/renderer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_world.h"

namespace engine {

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerName_ = std::string(name);
    sortingLayerIndex_ = Engine::Get().render().sortingLayers().IndexOf(name);
}

void Renderer::OnEnable() {
    RenderWorld& world = Engine::Get().render();
    if (sortingLayerIndex_ < 0) sortingLayerIndex_ = world.sortingLayers().IndexOf(sortingLayerName_);
    // Given once, so a renderer that is disabled and enabled again keeps its place among equals.
    if (sequence_ == 0) sequence_ = world.NextSequence();
    world.Add(this);
}

void Renderer::OnDisable() { Engine::Get().render().Remove(this); }

Affine2 WorldMatrix(const GameObject& object) {
    Affine2 m;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Transform& t = o->transform();
        // Each parent goes on the left, so a point passes through the object's own transform
        // first.
        m = Affine2::TRS(t.localPosition().xy(), t.localRotation(), t.localScale()) * m;
    }
    return m;
}

}  // namespace engine
