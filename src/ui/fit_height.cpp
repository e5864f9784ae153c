#include "ui/fit_height.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void FitHeight::LateUpdate() {
    engine::RectTransform& panel = engine::RectOf(gameObject());
    const engine::Canvas* canvas = panel.canvas();
    const float height = panel.rect().height;
    if (!canvas || height <= 0) return;
    const float room = canvas->rect().height - above - below;
    const float scale = std::clamp(room / height, 0.1f, 1.0f);
    if (transform().localScale().x != scale) transform().SetLocalScale({scale, scale});
}
