// An interface picture: a sprite of a collection (stretched, or nine-sliced so corners keep their
// shape), or a flat rectangle of its colour when it has no sprite.
#pragma once

#include "engine/ui/graphic.h"

#include <string_view>

namespace engine {

class SpriteCollection;
struct Sprite;

enum class ImageType { Simple, Sliced };

class Image : public Graphic {
public:
    void SetSprite(std::string_view collection, std::string_view spriteName);
    void SetSprite(std::string_view collection, int frame);
    void SetFrame(int frame) { frame_ = frame; }
    void ClearSprite() { collection_ = nullptr; }
    const Sprite* sprite() const;

    ImageType type = ImageType::Simple;
    // Sliced: the corner sizes in sprite pixels (left, bottom, right, top) ...
    float border[4] = {0, 0, 0, 0};
    // ... shown at this many canvas units per sprite pixel.
    float borderScale = 1.0f;
    bool preserveAspect = false;

    void Populate(UiContext& context, const Affine2& toPixels, const Rect& rect) override;

private:
    const SpriteCollection* collection_ = nullptr;
    int frame_ = 0;
};

}  // namespace engine
