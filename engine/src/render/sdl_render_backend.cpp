/*
 * Draws a DrawList through an SDL renderer and owns the textures, fonts and pixel copies needed
 * for it. Texture ids index two parallel vectors, and destroyed ids are handed out again. Draw
 * takes the batches in order and picks a path for each: with a software renderer, textured quads
 * become cached blits and translucent flat triangles become row fills, while the rest goes to
 * SDL_RenderGeometry. Quads that cannot be blitted fall back to triangles at their own place in
 * the order.
 */
#include "engine/render/sdl_render_backend.h"

#include "engine/core/log.h"
#include "engine/render/quad_blit.h"
#include "engine/render/sdl_blit_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The list's vertices are handed to SDL through a reinterpret_cast, which holds only while size
// and offsets agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// Larger quads (backdrops far off screen) are left to the triangle path rather than cached whole.
constexpr int kMaxBlitPixels = 1 << 21;
constexpr int kMaxBlitSide = 4096;

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The pixel rows of a triangle as SDL's software renderer fills them: the corners cut to whole
// pixels, a pixel in when its centre is, an edge shared by two triangles going to exactly one of
// them (rows and columns half-open).
void AppendTriangleRows(const Vertex& a, const Vertex& b, const Vertex& c, int outW, int outH,
                        std::vector<SDL_Rect>& rows) {
    // A corner that is not finite drops the triangle, since NaN would pass through the clamp into
    // an integer conversion.
    for (const Vertex* v : {&a, &b, &c})
        if (!std::isfinite(v->x) || !std::isfinite(v->y)) return;
    Vec2 corners[3];
    int n = 0;
    for (const Vertex* v : {&a, &b, &c}) corners[n++] = {std::trunc(v->x), std::trunc(v->y)};
    const float top = std::min({corners[0].y, corners[1].y, corners[2].y});
    const float bottom = std::max({corners[0].y, corners[1].y, corners[2].y});
    // Clamped before the conversion: a corner far off screen is no integer.
    auto pixel = [](float at, int limit) {
        // Gives the first pixel whose centre is at or past the position: 2.5 gives 2 and 2.6 gives
        // 3. Used for both ends of a range, it makes the end exclusive.
        return static_cast<int>(std::clamp(std::ceil(at - 0.5f), 0.0f, static_cast<float>(limit)));
    };
    const int firstRow = pixel(top, outH), endRow = pixel(bottom, outH);
    for (int y = firstRow; y < endRow; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        float left = 0, right = 0;
        int crossings = 0;
        for (int e = 0; e < 3; ++e) {
            const Vec2 p = corners[e], q = corners[(e + 1) % 3];
            // An edge counts only if its ends lie on different sides of the row's centre. That
            // skips level edges, so the division below never meets a zero height.
            if ((p.y <= centre) == (q.y <= centre)) continue;
            const float x = p.x + (centre - p.y) * (q.x - p.x) / (q.y - p.y);
            if (crossings++ == 0) left = right = x;
            else left = std::min(left, x), right = std::max(right, x);
        }
        if (crossings < 2) continue;
        // For corners (0,0), (4,0) and (0,4), row 1 has its centre at 1.5 and is crossed at 0 and
        // 2.5, which fills columns 0 and 1. The four rows get 3, 2, 1 and 0 pixels.
        const int x0 = pixel(left, outW), x1 = pixel(right, outW);
        if (x1 > x0) rows.push_back({x0, y, x1 - x0, 1});
    }
}

class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
        // The standing mode for fills. DrawTriangles switches it off for opaque batches and must
        // put it back.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        textures_.push_back(nullptr);  // id 0 is "no texture"
        pixels_.push_back(nullptr);
        // A GPU draws triangles as fast as rectangles; only a software renderer gains from blits.
        software_ = IsSoftware(renderer_);
        if (software_) blits_.emplace(renderer_);
    }
    ~SdlRenderBackend() override {
        blits_.reset();
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
        for (SDL_Surface* s : pixels_)
            if (s) SDL_FreeSurface(s);
        // Fonts are closed before TTF_Quit shuts down the library they belong to.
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

    // Returns 0, the id for no texture, when loading or conversion fails. The surface can be freed
    // at once because FromSurface makes its own copies.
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
        // TTF needs a terminated string, which a string_view does not promise.
        const std::string text(utf8);
        // Rendered in white so that vertex colours can tint it to any colour.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
        if (!surface) return 0;
        TextureId id = FromSurface(surface);
        SDL_FreeSurface(surface);
        return id;
    }

    // An unknown or destroyed id gives the default TextureSize.
    TextureSize SizeOf(TextureId texture) const override {
        TextureSize size;
        if (texture < textures_.size() && textures_[texture])
            SDL_QueryTexture(textures_[texture], nullptr, nullptr, &size.width, &size.height);
        return size;
    }

    void DestroyTexture(TextureId texture) override {
        // Ignoring destroyed ids also keeps an id from entering free_ twice, which would give two
        // images the same slot.
        if (texture == 0 || texture >= textures_.size() || !textures_[texture]) return;
        SDL_DestroyTexture(textures_[texture]);
        textures_[texture] = nullptr;
        if (pixels_[texture]) SDL_FreeSurface(pixels_[texture]);
        pixels_[texture] = nullptr;
        // The id may soon name another image, whose keys would then match these cached blits.
        if (blits_) blits_->Forget(texture);
        free_.push_back(texture);
    }

    void Clear(Color color) override {
        const ColorBytes c = ToBytes(color);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }

    void Draw(const DrawList& list) override {
        for (const DrawBatch& batch : list.batches()) {
            if (batch.clip.enabled) {
                const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
                SDL_RenderSetClipRect(renderer_, &clip);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            // Id 0, a destroyed id and one out of range all give null, and the batch is then drawn
            // as flat colour.
            SDL_Texture* texture = batch.texture < textures_.size() ? textures_[batch.texture] : nullptr;
            if (blits_ && batch.quads && texture)
                DrawQuads(list, batch, texture);
            else
                DrawTriangles(list, batch, texture);
        }
        // The clip is renderer state and would otherwise cut whatever is drawn after the list.
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Counts as one frame for the cache, so a second Draw within a frame makes the first one's
        // images look unused.
        if (blits_) blits_->EndFrame();
    }

    void Present() override { SDL_RenderPresent(renderer_); }

    PixelImage ReadPixels() override {
        PixelImage image;
        image.width = outputWidth();
        image.height = outputHeight();
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        // The pitch leaves no padding between rows, which is the layout PixelImage::At indexes.
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
        return image;
    }

private:
    void DrawTriangles(const DrawList& list, const DrawBatch& batch, SDL_Texture* texture) {
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
        const int* indices = list.indices().data() + batch.firstIndex;
        // Flat opaque fills (hills) need no blending, which spares the software fill a read per pixel.
        bool opaque = !texture;
        // Every corner has to be opaque: a single translucent one shades its alpha across the
        // triangle, and that needs blending.
        for (std::uint32_t i = 0; opaque && i < batch.indexCount; ++i) opaque = vertices[indices[i]].color.a == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        if (texture)
            DrawOwnVertices(vertices, indices, batch.indexCount, texture);
        else if (!opaque && software_)
            DrawBlendedFlat(list, batch);
        else
            SDL_RenderGeometry(renderer_, texture, vertices, static_cast<int>(list.vertices().size()), indices,
                               static_cast<int>(batch.indexCount));
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    // The software renderer blends each flat triangle through a scratch image of its own, made and
    // freed per triangle. A triangle of one colour is the same pixels as its rows, which it fills
    // in place; triangles that shade from corner to corner still go to SDL, in the same order.
    void DrawBlendedFlat(const DrawList& list, const DrawBatch& batch) {
        // Triangles wait in two lists, rows_ for those of one colour and ownIndices_ for shaded
        // ones. Each triangle flushes the other list before it joins its own, so at most one list
        // is filled at a time and overlapping triangles blend in index order.
        const Vertex* vertices = list.vertices().data();
        const int* indices = list.indices().data() + batch.firstIndex;
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        ColorBytes rowsColor{0, 0, 0, 0};
        auto flushRows = [&] {
            if (rows_.empty()) return;
            SDL_SetRenderDrawColor(renderer_, rowsColor.r, rowsColor.g, rowsColor.b, rowsColor.a);
            SDL_RenderFillRects(renderer_, rows_.data(), static_cast<int>(rows_.size()));
            rows_.clear();
        };
        auto flushShaded = [&] {
            if (ownIndices_.empty()) return;
            SDL_RenderGeometry(renderer_, nullptr, reinterpret_cast<const SDL_Vertex*>(vertices),
                               static_cast<int>(list.vertices().size()), ownIndices_.data(),
                               static_cast<int>(ownIndices_.size()));
            ownIndices_.clear();
        };
        rows_.clear();
        ownIndices_.clear();
        for (std::uint32_t i = 0; i + 3 <= batch.indexCount; i += 3) {
            const Vertex& a = vertices[indices[i]];
            const Vertex& b = vertices[indices[i + 1]];
            const Vertex& c = vertices[indices[i + 2]];
            const ColorBytes color{a.r, a.g, a.b, a.a};
            const auto same = [&color](const Vertex& v) {
                return v.r == color.r && v.g == color.g && v.b == color.b && v.a == color.a;
            };
            if (!same(b) || !same(c)) {
                flushRows();
                ownIndices_.insert(ownIndices_.end(), indices + i, indices + i + 3);
                continue;
            }
            flushShaded();
            // SDL_RenderFillRects takes one colour for all its rectangles, so a change of colour
            // ends the run.
            if (!rows_.empty() && (color.r != rowsColor.r || color.g != rowsColor.g || color.b != rowsColor.b ||
                                   color.a != rowsColor.a))
                flushRows();
            // Set after the flush, which still needs the colour of the waiting rows.
            rowsColor = color;
            AppendTriangleRows(a, b, c, outW, outH, rows_);
        }
        // At most one of these has anything left, so their order does not matter.
        flushRows();
        flushShaded();
    }

    // SDL checks the uvs of every vertex a textured call is handed, used or not, and refuses the whole call if
    // one lies outside the texture: the ground's tiling uvs elsewhere in the frame would hide every sprite.
    // So a textured call gets only its own vertices, their uvs held inside the texture.
    void DrawOwnVertices(const SDL_Vertex* vertices, const int* indices, std::uint32_t indexCount, SDL_Texture* texture) {
        if (indexCount == 0) return;
        // The indices are shifted to match the copied range: if they span 40 to 43, four vertices
        // are copied and the indices become 0 to 3.
        int low = indices[0], high = indices[0];
        for (std::uint32_t i = 1; i < indexCount; ++i) {
            low = std::min(low, indices[i]);
            high = std::max(high, indices[i]);
        }
        ownVertices_.assign(vertices + low, vertices + high + 1);
        for (SDL_Vertex& v : ownVertices_) {
            v.tex_coord.x = std::clamp(v.tex_coord.x, 0.0f, 1.0f);
            v.tex_coord.y = std::clamp(v.tex_coord.y, 0.0f, 1.0f);
        }
        ownIndices_.resize(indexCount);
        for (std::uint32_t i = 0; i < indexCount; ++i) ownIndices_[i] = indices[i] - low;
        if (SDL_RenderGeometry(renderer_, texture, ownVertices_.data(), static_cast<int>(ownVertices_.size()),
                               ownIndices_.data(), static_cast<int>(indexCount)) != 0 &&
            !geometryFailed_) {
            geometryFailed_ = true;  // once: a refusal repeats every frame
            Log::Error("cannot draw textured triangles: {}", SDL_GetError());
        }
    }

    // Each quad as a blit of a cached image where it is a rectangle; the rest as triangles, in order.
    void DrawQuads(const DrawList& list, const DrawBatch& batch, SDL_Texture* texture) {
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
        // Not moved on by firstIndex as in DrawTriangles: i, pending and end are positions in the
        // whole index list.
        const int* indices = list.indices().data();
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        // Starts as the whole output and shrinks to the batch's clip; quads outside it are skipped
        // below.
        SDL_Rect visible{0, 0, outW, outH};
        if (batch.clip.enabled) {
            const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
            SDL_IntersectRect(&visible, &clip, &visible);
        }
        int texW = 0, texH = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
        // Null if the pixel copy could not be made. The cache then returns null as well, and the
        // triangles take over.
        SDL_Surface* source = pixels_[batch.texture];

        const std::uint32_t end = batch.firstIndex + batch.indexCount;
        std::uint32_t pending = batch.firstIndex;  // start of quads waiting for the triangle path
        // Draws the waiting quads but leaves pending alone; the caller moves it on.
        auto flush = [&](std::uint32_t upTo) {
            if (upTo > pending) DrawOwnVertices(vertices, indices + pending, upTo - pending, texture);
        };
        for (std::uint32_t i = batch.firstIndex; i + 6 <= end; i += 6) {
            // Relies on a quad batch storing its four corners in a row, with the first of six
            // indices naming corner 0.
            const Vertex* quad = &list.vertices()[static_cast<std::size_t>(indices[i])];
            QuadBlit blit;
            // Skipping ahead without touching pending leaves this quad for the next flush,
            // together with its neighbours on the triangle path.
            if (!FitQuadBlit(quad, blit)) continue;
            // Upright quads round their edges, not their size, so that slices of one picture meet without seams.
            const bool upright = blit.degrees == 0;
            const int left = static_cast<int>(std::lround(blit.centre.x - 0.5f * blit.width));
            const int top = static_cast<int>(std::lround(blit.centre.y - 0.5f * blit.height));
            const int w = upright ? static_cast<int>(std::lround(blit.centre.x + 0.5f * blit.width)) - left
                                  : static_cast<int>(std::lround(blit.width));
            const int h = upright ? static_cast<int>(std::lround(blit.centre.y + 0.5f * blit.height)) - top
                                  : static_cast<int>(std::lround(blit.height));
            // The side tests come first and keep w * h within an int: 4096 times 4096 is about
            // 16.8 million.
            if (w > kMaxBlitSide || h > kMaxBlitSide || w * h > kMaxBlitPixels) continue;
            // Earlier quads on the triangle path must be on screen before this one covers them.
            flush(i);
            pending = i + 6;
            // Too small to fill a pixel. It is dropped after pending has moved, so the triangles
            // do not draw it either.
            if (w <= 0 || h <= 0) continue;

            const float radians = blit.degrees * kDegToRad;
            const float cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
            // Half the box around the turned rectangle: 40 by 10 turned by 90 degrees gives a
            // halfX of 5 and a halfY of 20.
            const float halfX = 0.5f * (cs * w + sn * h), halfY = 0.5f * (sn * w + cs * h);
            // Tested before the cache is asked, so that no image is made for a quad that cannot be
            // seen.
            if (blit.centre.x + halfX < visible.x || blit.centre.x - halfX > visible.x + visible.w ||
                blit.centre.y + halfY < visible.y || blit.centre.y - halfY > visible.y + visible.h)
                continue;

            BlitKey key;
            key.texture = batch.texture;
            // Edges are rounded here too, not sizes: u from 0.25 to 0.5 on a texture 256 wide
            // gives x 64 and width 64.
            key.x = static_cast<int>(std::lround(blit.u0 * texW));
            key.y = static_cast<int>(std::lround(blit.v0 * texH));
            key.width = static_cast<int>(std::lround(blit.u1 * texW)) - key.x;
            key.height = static_cast<int>(std::lround(blit.v1 * texH)) - key.y;
            key.outWidth = w;
            key.outHeight = h;
            key.flipX = blit.flipX;
            key.flipY = blit.flipY;
            key.tint = {quad[0].r, quad[0].g, quad[0].b, quad[0].a};
            SDL_Texture* image = blits_->Get(key, source);
            if (!image) {
                // Outside the texture or out of memory: the triangles still draw it.
                DrawOwnVertices(vertices, indices + i, 6, texture);
                continue;
            }
            if (upright) {
                // The image was made at exactly w by h, so this copy does not scale.
                const SDL_Rect to{left, top, w, h};
                SDL_RenderCopy(renderer_, image, nullptr, &to);
            } else {
                // The null centre makes SDL turn the image about the middle of this rectangle. No
                // flip is passed because the cached image is already mirrored.
                const SDL_Rect to{static_cast<int>(std::lround(blit.centre.x - 0.5f * w)),
                                  static_cast<int>(std::lround(blit.centre.y - 0.5f * h)), w, h};
                SDL_RenderCopyEx(renderer_, image, nullptr, &to, blit.degrees, nullptr, SDL_FLIP_NONE);
            }
        }
        // Draws the quads left waiting after the last blit, or the whole batch if none could be
        // blitted.
        flush(end);
    }

    // The caller still owns the surface and frees it. textures_ and pixels_ are always filled in
    // the same slot, so that one id serves both.
    TextureId FromSurface(SDL_Surface* surface) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (!texture) {
            Log::Error("cannot make a texture: {}", SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // The blit cache scales from the texture's own pixels, which a software texture cannot hand back.
        SDL_Surface* pixels = blits_ ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        // Freed slots go first, which keeps the vectors from growing when images are loaded and
        // destroyed over and over.
        if (!free_.empty()) {
            TextureId id = free_.back();
            free_.pop_back();
            textures_[id] = texture;
            pixels_[id] = pixels;
            return id;
        }
        textures_.push_back(texture);
        pixels_.push_back(pixels);
        return static_cast<TextureId>(textures_.size() - 1);
    }

    // Starts the font library on first use. An open font has a single size, so the cache is keyed
    // by path and size.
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
        // A failed open is stored as null, so it is logged and tried once; a failed TTF_Init is
        // tried again on the next call.
        fonts_.emplace(key, font);
        return font;
    }

    // Borrowed: it is never destroyed here and must outlive this object.
    SDL_Renderer* renderer_;
    // Indexed by TextureId; null in slot 0 and in the slots listed in free_.
    std::vector<SDL_Texture*> textures_;
    std::vector<SDL_Surface*> pixels_;  // per texture, software renderer only
    // Set only for a software renderer. Its presence also decides whether FromSurface keeps pixel
    // copies.
    std::optional<SdlBlitCache> blits_;
    std::vector<TextureId> free_;
    std::vector<SDL_Vertex> ownVertices_;  // scratch for DrawOwnVertices, kept between frames
    // Shared by DrawOwnVertices and DrawBlendedFlat, which never run inside one another.
    std::vector<int> ownIndices_;
    std::vector<SDL_Rect> rows_;  // scratch for DrawBlendedFlat
    bool software_ = false;
    bool geometryFailed_ = false;
    // Null marks a font that could not be opened.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // Set only after TTF_Init succeeds, so that TTF_Quit is matched to it.
    bool ttfStarted_ = false;
};

}  // namespace

// The caller keeps the SDL renderer and must destroy the backend first, since the destructor still
// frees textures that belong to it.
std::unique_ptr<RenderBackend> CreateSdlRenderBackend(SDL_Renderer* renderer) {
    return std::make_unique<SdlRenderBackend>(renderer);
}

}  // namespace engine
