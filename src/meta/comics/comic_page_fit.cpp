#include "meta/comics/comic_page_fit.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void ComicPageFit::Start() {
    canvas_ = engine::RectOf(gameObject()).canvas();
    Fit();
}

// The window can be resized at any time; only a change of size lays the page out again.
void ComicPageFit::LateUpdate() { Fit(); }

void ComicPageFit::Fit() {
    if (!canvas_) return;
    const engine::Rect area = canvas_->rect();
    const engine::Vec2 size{area.width, area.height};
    if (size.x == fittedTo_.x && size.y == fittedTo_.y) return;
    fittedTo_ = size;
    const float scale = std::min((size.x - 2 * margin) / pageSize.x, (size.y - 2 * margin) / pageSize.y);
    transform().SetLocalScale({scale, scale});
}
