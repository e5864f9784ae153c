#include "ui/widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"

#include <utility>

namespace {

template <typename Sprite>
engine::Image* PictureOf(engine::GameObject* parent, std::string name, std::string_view collection, Sprite sprite,
                         engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::Image* image = engine::CreateImage(parent, std::move(name), {}, {}, anchor, position, size);
    image->raycastTarget = false;
    image->preserveAspect = true;
    image->SetSprite(collection, sprite);
    if (!image->sprite()) image->SetEnabled(false);
    return image;
}

}  // namespace

engine::Image* CreatePicture(engine::GameObject* parent, std::string name, std::string_view collection,
                             std::string_view sprite, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return PictureOf(parent, std::move(name), collection, sprite, anchor, position, size);
}

engine::Image* CreatePicture(engine::GameObject* parent, std::string name, std::string_view collection, int frame,
                             engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return PictureOf(parent, std::move(name), collection, frame, anchor, position, size);
}

engine::Image* CreatePanel(engine::GameObject* parent, std::string name, std::string_view sprite, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float borderScale, engine::Color color) {
    constexpr float kCorner = 60;
    engine::Image* image = engine::CreateImage(parent, std::move(name), "Interface", sprite, anchor, position, size, color);
    image->type = engine::ImageType::Sliced;
    image->border[0] = image->border[1] = image->border[2] = image->border[3] = kCorner;
    image->borderScale = borderScale;
    return image;
}

engine::Text* CreateLabel(engine::GameObject* parent, std::string name, std::string_view text, float size,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box, engine::TextAnchor align,
                          engine::Color color) {
    engine::Text* label = engine::CreateText(parent, std::move(name), text, size, anchor, position, box, color);
    label->alignment = align;
    label->wrap = false;
    return label;
}
