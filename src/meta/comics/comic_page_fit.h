// Keeps a comic page whole on any screen shape: the page is scaled to fit its canvas with a
// margin, and the rest of the screen shows the backdrop (letterbox bars, never a cropped panel).
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

namespace engine {
class Canvas;
}

class ComicPageFit : public engine::Component {
public:
    // The page's own size in canvas units, and the margin kept around it.
    engine::Vec2 pageSize{1280, 720};
    float margin = 16;

    void Start() override;
    void LateUpdate() override;

private:
    void Fit();

    engine::Canvas* canvas_ = nullptr;
    engine::Vec2 fittedTo_;
};
