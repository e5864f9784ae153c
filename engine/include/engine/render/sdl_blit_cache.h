// Sprite images already scaled, mirrored and tinted to the size they are drawn at, so that a
// software renderer draws them as plain one-to-one blits. Platform code only.
#pragma once

#include "engine/render/draw_list.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct BlitKey {
    TextureId texture = 0;
    int x = 0, y = 0, width = 0, height = 0;  // the source rectangle in texture pixels
    int outWidth = 0, outHeight = 0;
    bool flipX = false, flipY = false;
    ColorBytes tint{255, 255, 255, 255};
    bool operator==(const BlitKey& o) const;
};

struct BlitKeyHash {
    std::size_t operator()(const BlitKey& k) const;
};

class SdlBlitCache {
public:
    explicit SdlBlitCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlBlitCache();
    SdlBlitCache(const SdlBlitCache&) = delete;
    SdlBlitCache& operator=(const SdlBlitCache&) = delete;

    // `source` holds the texture's pixels as RGBA32; null if the image cannot be made.
    SDL_Texture* Get(const BlitKey& key, SDL_Surface* source);
    // A texture id is about to be reused: its images are stale.
    void Forget(TextureId texture);
    // Drops images the last frame did not use once the cache holds too much.
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Make(const BlitKey& key, SDL_Surface* source);

    SDL_Renderer* renderer_;
    std::unordered_map<BlitKey, Entry, BlitKeyHash> entries_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
