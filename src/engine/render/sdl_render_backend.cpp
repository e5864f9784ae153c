#include "engine/render/sdl_render_backend.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        textures_.push_back(nullptr);  // id 0 is "no texture"
    }
    ~SdlRenderBackend() override {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        if (ttfStarted_) TTF_Quit();
    }

    int outputWidth() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return w;
    }
    int outputHeight() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return h;
    }

    TextureId LoadTexture(const std::filesystem::path& png) override {
        SDL_Surface* surface = IMG_Load(png.string().c_str());
        if (!surface) {
            Log::Error("cannot load image {}: {}", png.string(), IMG_GetError());
            return 0;
        }
        TextureId id = FromSurface(surface);
        SDL_FreeSurface(surface);
        return id;
    }

    TextureId RenderText(std::string_view utf8, const std::filesystem::path& fontPath, int pixelSize,
                         int wrapWidth) override {
        if (utf8.empty() || pixelSize <= 0) return 0;
        TTF_Font* font = Font(fontPath, pixelSize);
        if (!font) return 0;
        const std::string text(utf8);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
        if (!surface) return 0;
        TextureId id = FromSurface(surface);
        SDL_FreeSurface(surface);
        return id;
    }

    TextureSize SizeOf(TextureId texture) const override {
        TextureSize size;
        if (texture < textures_.size() && textures_[texture])
            SDL_QueryTexture(textures_[texture], nullptr, nullptr, &size.width, &size.height);
        return size;
    }

    void DestroyTexture(TextureId texture) override {
        if (texture == 0 || texture >= textures_.size() || !textures_[texture]) return;
        SDL_DestroyTexture(textures_[texture]);
        textures_[texture] = nullptr;
        free_.push_back(texture);
    }

    void Clear(Color color) override {
        const ColorBytes c = ToBytes(color);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }

    void Draw(const DrawList& list) override {
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
        const int vertexCount = static_cast<int>(list.vertices().size());
        for (const DrawBatch& batch : list.batches()) {
            if (batch.clip.enabled) {
                const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
                SDL_RenderSetClipRect(renderer_, &clip);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            SDL_Texture* texture = batch.texture < textures_.size() ? textures_[batch.texture] : nullptr;
            SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, list.indices().data() + batch.firstIndex,
                               static_cast<int>(batch.indexCount));
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    void Present() override { SDL_RenderPresent(renderer_); }

    PixelImage ReadPixels() override {
        PixelImage image;
        image.width = outputWidth();
        image.height = outputHeight();
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
        return image;
    }

private:
    TextureId FromSurface(SDL_Surface* surface) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (!texture) {
            Log::Error("cannot make a texture: {}", SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        if (!free_.empty()) {
            TextureId id = free_.back();
            free_.pop_back();
            textures_[id] = texture;
            return id;
        }
        textures_.push_back(texture);
        return static_cast<TextureId>(textures_.size() - 1);
    }

    TTF_Font* Font(const std::filesystem::path& path, int size) {
        if (!ttfStarted_) {
            if (TTF_Init() != 0) {
                Log::Error("cannot start the font library: {}", TTF_GetError());
                return nullptr;
            }
            ttfStarted_ = true;
        }
        auto key = std::make_pair(path.string(), size);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(key.first.c_str(), size);
        if (!font) Log::Error("cannot open font {}: {}", key.first, TTF_GetError());
        fonts_.emplace(key, font);
        return font;
    }

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<TextureId> free_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
};

}  // namespace

std::unique_ptr<RenderBackend> CreateSdlRenderBackend(SDL_Renderer* renderer) {
    return std::make_unique<SdlRenderBackend>(renderer);
}

}  // namespace engine
