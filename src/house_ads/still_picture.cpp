#include "house_ads/still_picture.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"

#include <utility>

engine::Image* Still(engine::GameObject* parent, std::string name, std::string_view collection, std::string_view sprite,
                     engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::Image* image = engine::CreateImage(parent, std::move(name), collection, sprite, anchor, position, size);
    image->raycastTarget = false;
    return image;
}
