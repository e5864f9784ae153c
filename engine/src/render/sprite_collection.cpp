/*
 * Loads sprite atlases described by text index files and hands out frames by number or name. Find
 * parses an index on first request and keeps the result, or the failure, under the collection's
 * name until Clear. The atlas image is loaded separately, through Texture.
 */
#include "engine/render/sprite_collection.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/render_backend.h"

#include <sstream>

namespace engine {

std::unique_ptr<SpriteCollection> SpriteCollection::Parse(std::string name, std::string_view indexText,
                                                          const std::filesystem::path& directory) {
    auto collection = std::make_unique<SpriteCollection>();
    collection->name_ = std::move(name);
    std::istringstream in{std::string(indexText)};
    std::string line;
    int atlasW = 1, atlasH = 1;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "atlas") {
            std::string file;
            // This line has to come before the sprites, whose texture coordinates are divided by
            // the atlas size read here.
            fields >> file >> atlasW >> atlasH >> collection->pixelsPerUnit_;
            collection->atlas_ = directory / file;
        } else if (kind == "sprite") {
            Sprite s;
            fields >> s.name >> s.x >> s.y >> s.width >> s.height >> s.pivot.x >> s.pivot.y >> s.size.x >> s.size.y;
            // A malformed sprite line takes no frame number, so the sprites after it move down by
            // one.
            if (!fields) continue;
            // On a 256 by 128 atlas, a 64 by 32 sprite at 64, 32 spans 0.25 to 0.5 on both axes.
            s.uvMin = {static_cast<float>(s.x) / atlasW, static_cast<float>(s.y) / atlasH};
            s.uvMax = {static_cast<float>(s.x + s.width) / atlasW, static_cast<float>(s.y + s.height) / atlasH};
            collection->sprites_.push_back(std::move(s));
        }
    }
    return collection;
}

const Sprite* SpriteCollection::Get(int frame) const {
    if (frame < 0 || frame >= static_cast<int>(sprites_.size())) return nullptr;
    return &sprites_[static_cast<std::size_t>(frame)];
}

int SpriteCollection::IndexOf(std::string_view spriteName) const {
    for (std::size_t i = 0; i < sprites_.size(); ++i)
        if (sprites_[i].name == spriteName) return static_cast<int>(i);
    return -1;
}

TextureId SpriteCollection::Texture(RenderBackend& backend, std::uint32_t generation) const {
    if (textureGeneration_ != generation) {
        // Recorded before the load, so a failed load is not retried until the generation changes.
        textureGeneration_ = generation;
        texture_ = backend.LoadTexture(atlas_);
    }
    return texture_;
}

const SpriteCollection* SpriteCollections::Find(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    // Failures are remembered, so the error is logged once and the file is not searched for again.
    if (missing_.contains(name)) return nullptr;
    const std::string indexName = "sprites/" + std::string(name);
    auto path = Engine::Get().assets().Find(indexName + ".txt");
    auto text = path ? ReadFile(*path) : std::nullopt;
    if (!text) {
        Log::Error("sprite collection \"{}\" not found", name);
        missing_.emplace(name);
        return nullptr;
    }
    auto collection = SpriteCollection::Parse(std::string(name), *text, path->parent_path());
    const SpriteCollection* raw = collection.get();
    loaded_.emplace(std::string(name), std::move(collection));
    return raw;
}

void SpriteCollections::Clear() {
    // Pointers returned by Find end here, so holders must look their collection up again.
    loaded_.clear();
    missing_.clear();
}

}  // namespace engine
