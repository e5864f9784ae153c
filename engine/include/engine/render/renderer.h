// Base of everything drawn in the world: a sorting layer by name and an order within it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/affine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DrawList;
class RenderBackend;

struct RenderContext {
    DrawList& list;
    RenderBackend& backend;
    Affine2 worldToPixels;    // the main camera's view
    std::uint32_t generation;  // changes when the backend does: cached textures are stale then
};

class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string_view name);
    int sortingLayerIndex() const { return sortingLayerIndex_; }
    int sortingOrder = 0;
    // Drawn in screen space over the world (overlay canvases); their order is sortingOrder alone.
    bool overlay = false;

    void OnEnable() override;
    void OnDisable() override;

    virtual void Emit(RenderContext& context) = 0;

    // Ties in layer and order keep the order in which renderers were first enabled.
    std::uint64_t enableSequence() const { return sequence_; }

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerIndex_ = -1;  // resolved on enable
    std::uint64_t sequence_ = 0;
    bool registered_ = false;
};

// The world transform of a scene object as an affine map.
Affine2 WorldMatrix(const GameObject& object);

}  // namespace engine
