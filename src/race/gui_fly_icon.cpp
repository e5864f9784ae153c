#include "race/gui_fly_icon.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void GuiFlyIcon::Fly(engine::Vec2 from) {
    engine::RectTransform& rect = engine::RectOf(gameObject());
    if (!hasSlot_) {
        slot_ = rect.anchoredPosition();
        hasSlot_ = true;
    }
    // The slot is kept from the icon's anchor (the corner of what it fills), `from` from the centre.
    const engine::Canvas* canvas = rect.canvas();
    const engine::Vec2 size = canvas ? canvas->rect().size() : engine::Vec2{};
    from_ = from - engine::Vec2{(rect.anchorMin.x - 0.5f) * size.x, (rect.anchorMin.y - 0.5f) * size.y};
    t_ = 0;
    rect.SetAnchoredPosition(from_);
    gameObject().SetActive(true);
}

void GuiFlyIcon::Update() {
    t_ += engine::GameTime().deltaTime * kSpeed;
    const float t = std::clamp(t_, 0.0f, 1.0f);
    engine::RectOf(gameObject()).SetAnchoredPosition(from_ + (slot_ - from_) * t);
    if (t_ > 1) gameObject().SetActive(false);
}
