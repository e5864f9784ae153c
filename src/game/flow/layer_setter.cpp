#include "game/flow/layer_setter.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"

#include <vector>

void LayerSetter::Start() {
    std::vector<engine::Renderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (engine::Renderer* r : renderers) {
        r->SetSortingLayerName(Layer);
        r->sortingOrder = Depth;
    }
}
