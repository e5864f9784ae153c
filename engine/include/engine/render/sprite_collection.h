// A baked sprite collection: one atlas image and its index (sprite id -> rectangle, pivot,
// size in world units), found as sprites/<name>.txt and sprites/<name>.png under the asset roots.
#pragma once

#include "engine/core/vector.h"
#include "engine/render/draw_list.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RenderBackend;

struct Sprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, y from the top
    Vec2 pivot{0.5f, 0.5f};                   // 0..1 from the bottom-left
    Vec2 size;                                // world units
    Vec2 uvMin, uvMax;                        // uvMin is the top-left
};

class SpriteCollection {
public:
    // Reads an index text; the atlas path is resolved relative to `directory`.
    static std::unique_ptr<SpriteCollection> Parse(std::string name, std::string_view indexText,
                                                   const std::filesystem::path& directory);

    const std::string& name() const { return name_; }
    std::size_t count() const { return sprites_.size(); }
    // Null outside 0..count-1.
    const Sprite* Get(int frame) const;
    // -1 when no sprite has that name.
    int IndexOf(std::string_view spriteName) const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::filesystem::path& atlasPath() const { return atlas_; }

    // The atlas loaded into `backend`, once per backend generation; 0 if it cannot be loaded.
    TextureId Texture(RenderBackend& backend, std::uint32_t generation) const;

private:
    std::string name_;
    std::filesystem::path atlas_;
    float pixelsPerUnit_ = 100;
    std::vector<Sprite> sprites_;
    mutable TextureId texture_ = 0;
    mutable std::uint32_t textureGeneration_ = 0;
};

// The collections one engine has loaded, by name.
class SpriteCollections {
public:
    // Loaded on first use; a missing collection logs one error and yields null.
    const SpriteCollection* Find(std::string_view name);
    // Drops every loaded collection (tests swap asset roots).
    void Clear();

private:
    std::map<std::string, std::unique_ptr<SpriteCollection>, std::less<>> loaded_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
