#include "level/preview/preview_background.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "level/parallax_information.h"
#include "level/parallax_system.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the strip draws, in world space.
std::optional<engine::Bounds2D> StripBounds(const engine::GameObject& strip) {
    std::optional<engine::Bounds2D> all;
    auto take = [&](const auto& renderers) {
        for (const auto* r : renderers)
            if (engine::Bounds2D b; engine::WorldBounds(*r, b)) {
                if (all) all->Encapsulate(b);
                else all = b;
            }
    };
    std::vector<engine::SpriteRenderer*> sprites;
    strip.GetComponentsInChildren(sprites, true);
    take(sprites);
    std::vector<engine::MeshRenderer*> meshes;
    strip.GetComponentsInChildren(meshes, true);
    take(meshes);
    return all;
}

void Tile(const DecorPart& part, float scale, float viewHalfWidth) {
    engine::GameObject* strip = part.Decor[0];
    const auto bounds = StripBounds(*strip);
    if (!bounds || !part.makeStrip || bounds->width() <= 0) return;
    const float stripX = strip->transform().position().x;
    const float width = bounds->width() / scale;
    const float reach = std::max(std::abs(bounds->min.x - stripX), std::abs(bounds->max.x - stripX)) / scale;
    const int copies = static_cast<int>(std::ceil((viewHalfWidth / scale + reach) / width));
    const engine::Vec3 local = strip->transform().localPosition();
    for (int n = -copies; n <= copies; ++n) {
        if (n == 0) continue;
        engine::GameObject* copy = part.makeStrip(strip->parent());
        copy->transform().SetLocalScale(strip->transform().localScale());
        copy->transform().SetLocalPosition({local.x + static_cast<float>(n) * width, local.y, local.z});
    }
}

}  // namespace

void BuildPreviewBackground(int location, const engine::Camera& camera, engine::GameObject* parent) {
    const std::string name = ParallaxSystem::kLocationPrefix + std::to_string(location);
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    if (!templates.Has(name)) {
        engine::Log::Warning("No background template \"{}\"; the preview shows the plain sky", name);
        return;
    }
    const float scale = camera.orthographicSize / kRaceViewSize;
    engine::GameObject* background = engine::GameObject::Create("Background", parent);
    const engine::Vec3 at = camera.transform().position();
    background->transform().SetPosition({at.x, at.y, ParallaxSystem::kLocationDepth});
    background->transform().SetLocalScale({scale, scale});
    engine::GameObject* decor = templates.Instantiate(name, background);
    decor->transform().SetLocalPosition({0, 0, 0});
    const auto* info = decor->GetComponent<ParallaxInformation>();
    if (!info) return;
    for (const DecorPart& part : info->LocationComponent)
        // Even the sky, which rides with the race camera, is laid along a view far wider than the race's.
        if (part.Decor[0]) Tile(part, scale, camera.halfWidth());
}
