// Every enabled renderer, drawn through the current backend in the order
// sorting layer, then order in layer, then first enabled; overlays last.
#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_list.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class RenderBackend;

class RenderWorld {
public:
    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);
    static std::uint64_t NextSequence();

    // The backend frames are drawn to; null (headless): nothing is drawn.
    static void SetBackend(RenderBackend* backend);
    static RenderBackend* backend();
    // Bumped whenever the backend changes, so textures made for an old one are remade.
    static std::uint32_t generation();

    static bool DrawsBefore(const Renderer* x, const Renderer* y);
    // The enabled renderers in draw order.
    static void SortedRenderers(std::vector<Renderer*>& out);
    // Clears to the main camera's background, draws every renderer, presents.
    static void DrawFrame();
    // Fills `list` without a backend call (benchmarks, tests).
    static void BuildFrame(DrawList& list, RenderBackend& backend);

    static const DrawList& lastFrame();
};

}  // namespace engine
