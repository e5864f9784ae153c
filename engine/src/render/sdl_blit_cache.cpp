/*
 * Makes and keeps SDL textures that hold a piece of a source image already scaled, mirrored and
 * tinted, so that drawing one is a plain copy. Get looks a key up and calls Make on a miss; the
 * key holds everything that shapes the pixels, so equal keys share a texture. Entries carry the
 * frame they were last used in, which EndFrame reads when it has to make room.
 */
#include "engine/render/sdl_blit_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// About 64 MB of images, or this many of them, before unused ones are dropped.
constexpr std::size_t kPixelBudget = std::size_t{16} << 20;
constexpr std::size_t kEntryBudget = 8192;

// Get adds this figure and both removals subtract it, so it must depend on the key alone for
// pixels_ to stay right.
std::size_t PixelsOf(const BlitKey& k) { return static_cast<std::size_t>(k.outWidth) * k.outHeight; }

void Mirror(SDL_Surface* s, bool flipX, bool flipY) {
    auto* base = static_cast<std::uint8_t*>(s->pixels);
    if (flipX)
        for (int y = 0; y < s->h; ++y) {
            // Rows are found by pitch, which may exceed the width in bytes. Reversing whole 32-bit
            // pixels keeps the channel order.
            auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * s->pitch);
            std::reverse(row, row + s->w);
        }
    if (flipY)
        for (int top = 0, bottom = s->h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(base + static_cast<std::ptrdiff_t>(top) * s->pitch,
                             base + static_cast<std::ptrdiff_t>(top) * s->pitch + s->w * 4,
                             base + static_cast<std::ptrdiff_t>(bottom) * s->pitch);
}

// The same product the renderer applies to a tinted texel, done once here.
void Tint(SDL_Surface* s, ColorBytes tint) {
    const std::uint8_t mod[4] = {tint.r, tint.g, tint.b, tint.a};
    auto* base = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        std::uint8_t* p = base + static_cast<std::ptrdiff_t>(y) * s->pitch;
        // x counts bytes, so x & 3 picks the channel. The 127 rounds to nearest: 100 times 130 is
        // 13000, which gives 51 where plain division would give 50.
        for (int x = 0; x < s->w * 4; ++x) p[x] = static_cast<std::uint8_t>((p[x] * mod[x & 3] + 127) / 255);
    }
}

}  // namespace

bool BlitKey::operator==(const BlitKey& o) const {
    return texture == o.texture && x == o.x && y == o.y && width == o.width && height == o.height &&
           outWidth == o.outWidth && outHeight == o.outHeight && flipX == o.flipX && flipY == o.flipY &&
           tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b && tint.a == o.tint.a;
}

std::size_t BlitKeyHash::operator()(const BlitKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(k.texture);
    // The cast to 32 bits comes first, or a negative y would spread its sign over the half that
    // holds x.
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.x)) << 32) | static_cast<std::uint32_t>(k.y));
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.width)) << 32) | static_cast<std::uint32_t>(k.height));
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.outWidth)) << 32) |
        static_cast<std::uint32_t>(k.outHeight));
    // The tint moves up two bits to leave the lowest two for the flips.
    mix((static_cast<std::uint64_t>(k.tint.r) << 24 | static_cast<std::uint64_t>(k.tint.g) << 16 |
         static_cast<std::uint64_t>(k.tint.b) << 8 | k.tint.a) << 2 | (k.flipX ? 1u : 0u) | (k.flipY ? 2u : 0u));
    return static_cast<std::size_t>(h);
}

// SDL_DestroyRenderer frees its textures as well, so the cache has to go before the renderer does.
SdlBlitCache::~SdlBlitCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// The cache keeps ownership, and a later EndFrame or Forget may free the texture: use it within
// the frame and do not store it. Null means the image could not be made.
SDL_Texture* SdlBlitCache::Get(const BlitKey& key, SDL_Surface* source) {
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* texture = Make(key, source);
    // A failure is remembered too, so it is not retried every frame.
    entries_.emplace(key, Entry{texture, frame_});
    pixels_ += PixelsOf(key);
    return texture;
}

SDL_Texture* SdlBlitCache::Make(const BlitKey& key, SDL_Surface* source) {
    if (!source || key.width <= 0 || key.height <= 0 || key.outWidth <= 0 || key.outHeight <= 0) return nullptr;
    // The row copy below has no bounds checks of its own and relies on this one.
    if (key.x < 0 || key.y < 0 || key.x + key.width > source->w || key.y + key.height > source->h) return nullptr;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, key.outWidth, key.outHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) return nullptr;
    SDL_Rect from{key.x, key.y, key.width, key.height};
    bool ok = true;
    // Both ways need a source in the same 32-bit format as image: the copy moves raw bytes, and
    // the stretch does not convert.
    if (key.width == key.outWidth && key.height == key.outHeight) {
        const auto* src = static_cast<const std::uint8_t*>(source->pixels);
        auto* dst = static_cast<std::uint8_t*>(image->pixels);
        for (int y = 0; y < key.height; ++y)
            std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * image->pitch,
                        src + static_cast<std::ptrdiff_t>(key.y + y) * source->pitch + key.x * 4,
                        static_cast<std::size_t>(key.width) * 4);
    } else {
        SDL_Rect to{0, 0, key.outWidth, key.outHeight};
        ok = SDL_SoftStretchLinear(source, &from, image, &to) == 0;
    }
    SDL_Texture* texture = nullptr;
    if (ok) {
        Mirror(image, key.flipX, key.flipY);
        // The AND is 255 only when all four channels are, and such a tint changes nothing.
        if ((key.tint.r & key.tint.g & key.tint.b & key.tint.a) != 255) Tint(image, key.tint);
        texture = SDL_CreateTextureFromSurface(renderer_, image);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // Drawn one to one; a turn samples it without smoothing, as the triangle path does.
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        }
    }
    SDL_FreeSurface(image);
    return texture;
}

// Must run before a texture id is given to another image, or the old image's entries would match
// the new one's keys.
void SdlBlitCache::Forget(TextureId texture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.texture == texture) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            pixels_ -= PixelsOf(it->first);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBlitCache::EndFrame() {
    // Within budget, unused images stay for later frames. Over it, everything not used in this
    // frame goes, while images in use stay even if they exceed the budget by themselves.
    if (pixels_ > kPixelBudget || entries_.size() > kEntryBudget) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.lastUsed != frame_) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                pixels_ -= PixelsOf(it->first);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Advanced last, because the sweep compares against the frame just drawn.
    ++frame_;
}

}  // namespace engine
