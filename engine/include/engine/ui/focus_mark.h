// The frame drawn around the focused selectable while keys or a pad are in use: a dark band
// between two light edges, so it reads on light and dark screens alike. Drawn by the canvas,
// right after the selectable's own graphics, so what covers the selectable covers it too.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/graphic.h"

namespace engine {

struct FocusMarkStyle {
    Color band{0.13f, 0.07f, 0.03f, 1};
    Color edge{1, 1, 1, 0.95f};
    float bandWidth = 5.0f;  // canvas units
    float edgeWidth = 2.0f;
    float margin = 3.0f;  // from the selectable's rectangle out to the band
};

// Frames `rect` (in the space `toPixels` maps from) with the style.
void DrawFocusMark(UiContext& context, const Affine2& toPixels, const Rect& rect, const FocusMarkStyle& style);

}  // namespace engine
