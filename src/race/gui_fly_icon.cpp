#include "race/gui_fly_icon.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void GuiFlyIcon::Fly(engine::Vec2 from) {
    engine::RectTransform& rect = engine::RectOf(gameObject());
    if (!hasSlot_) {
        slot_ = rect.anchoredPosition();
        hasSlot_ = true;
    }
    from_ = from;
    t_ = 0;
    rect.SetAnchoredPosition(from);
    gameObject().SetActive(true);
}

void GuiFlyIcon::Update() {
    t_ += engine::GameTime().deltaTime * kSpeed;
    const float t = std::clamp(t_, 0.0f, 1.0f);
    engine::RectOf(gameObject()).SetAnchoredPosition(from_ + (slot_ - from_) * t);
    if (t_ > 1) gameObject().SetActive(false);
}
