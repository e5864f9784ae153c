#include "ui/bar.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

void Bar::Value(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (engine::SpriteRenderer* fill = Fill.Get()) fill->transform().SetLocalScale({value_, 1});
}

void Bar::Color(engine::Color color) {
    color_ = color;
    if (engine::SpriteRenderer* fill = Fill.Get()) fill->SetColor(color);
}

void Bar::LateUpdate() {
    if (!MovePoint.IsValid()) return;
    engine::GameObject* point = MovePoint.Get();
    // The bar hides while what it follows is gone from view.
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->SetActive(point->activeInHierarchy());
    if (point->activeInHierarchy()) transform().SetPosition(point->transform().position() + Distance);
}
