/*
 * Draws one frame of a sprite collection as a textured quad. SetSprite stores the collection and
 * frame number, and Emit looks the frame up at each draw; an unknown collection, name or frame
 * number draws nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_collection.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view collection, int frame) {
    collection_ = Engine::Get().render().spriteCollections().Find(collection);
    frame_ = frame;
}

void SpriteRenderer::SetSprite(std::string_view collection, std::string_view spriteName) {
    collection_ = Engine::Get().render().spriteCollections().Find(collection);
    frame_ = collection_ ? collection_->IndexOf(spriteName) : -1;
}

const Sprite* SpriteRenderer::sprite() const { return collection_ ? collection_->Get(frame_) : nullptr; }

void SpriteRenderer::Emit(RenderContext& context) {
    const Sprite* s = sprite();
    if (!s) return;
    // Puts the pivot at the local origin: pivot 0.5, 0 and size 2, 4 give corners from -1, 0 to 1,
    // 4.
    const Vec2 lo{-s->pivot.x * s->size.x, -s->pivot.y * s->size.y};
    const Vec2 hi = lo + s->size;
    Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // Negating around the origin mirrors the sprite about its pivot, not its centre.
    if (flipX)
        for (Vec2& c : corners) c.x = -c.x;
    if (flipY)
        for (Vec2& c : corners) c.y = -c.y;
    // The corners with the lower y take uvMax.y, because v runs against local y.
    const Vec2 uvs[4] = {{s->uvMin.x, s->uvMax.y}, {s->uvMax.x, s->uvMax.y}, {s->uvMax.x, s->uvMin.y}, {s->uvMin.x, s->uvMin.y}};
    const TextureId texture = collection_->Texture(context.backend, context.generation);
    if (!texture) return;
    context.list.AddQuad(texture, context.worldToPixels * WorldMatrix(gameObject()), corners, uvs, color_);
}

}  // namespace engine
