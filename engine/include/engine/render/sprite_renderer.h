// Draws one frame of a named sprite collection, tinted, optionally flipped.
#pragma once

#include "engine/core/color.h"
#include "engine/render/color_target.h"
#include "engine/render/renderer.h"

#include <string>
#include <string_view>

namespace engine {

class SpriteCollection;
struct Sprite;

class SpriteRenderer : public Renderer, public ColorTarget {
public:
    SpriteRenderer() = default;
    SpriteRenderer(std::string_view collection, int frame) { SetSprite(collection, frame); }

    void SetSprite(std::string_view collection, int frame);
    // By sprite name within the collection; an unknown name shows nothing.
    void SetSprite(std::string_view collection, std::string_view spriteName);
    void SetFrame(int frame) { frame_ = frame; }
    int frame() const { return frame_; }
    const SpriteCollection* collection() const { return collection_; }
    const Sprite* sprite() const;

    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }

    bool flipX = false;
    bool flipY = false;

    void Emit(RenderContext& context) override;

private:
    const SpriteCollection* collection_ = nullptr;
    int frame_ = 0;
    Color color_ = Color::White();
};

}  // namespace engine
