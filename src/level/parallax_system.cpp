#include "level/parallax_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

ParallaxSystem* ParallaxSystem::Create(engine::Camera* followed, int _location) {
    engine::GameObject* object = engine::Engine::Get().templates().Instantiate(kTemplateName);
    if (!object) return nullptr;
    auto* parallax = object->GetComponent<ParallaxSystem>();
    if (!parallax) parallax = object->AddComponent<ParallaxSystem>();
    parallax->location = _location >= 1 && _location <= 5 ? _location : 1;
    parallax->camera = followed;
    return parallax;
}

void ParallaxSystem::Start() {
    if (!camera) return;
    engine::GameObject& cameraObject = camera->gameObject();
    transform().SetPosition(cameraObject.transform().position());
    gameObject().SetParent(&cameraObject, true);

    const std::string name = kLocationPrefix + std::to_string(location);
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    if (templates.Has(name)) {
        engine::GameObject* decor = templates.Instantiate(name, &gameObject());
        decor->transform().SetLocalPosition({0, 0, kLocationDepth});
        if (auto* info = decor->GetComponent<ParallaxInformation>()) LocationComponent = info->LocationComponent;
    }
    for (DecorPart& part : LocationComponent) {
        if (!part.Decor[0]) continue;
        MeasureStrip(part);
        engine::GameObject* strip = part.Decor[0];
        if (!part.makeStrip) continue;
        engine::GameObject* copy = part.makeStrip(strip->parent());
        copy->transform().SetLocalScale(strip->transform().localScale());
        const engine::Vec3 p = strip->transform().position();
        copy->transform().SetPosition({p.x + part.distanceRight + std::abs(part.distanceLeft), p.y, p.z});
        const engine::Vec3 local = copy->transform().localPosition();
        copy->transform().SetLocalPosition({local.x, local.y, 0});
        part.Decor[1] = copy;
    }
    lastPosition = cameraObject.transform().position();
}

// The strip's left and right edges relative to its origin, from what its renderers draw.
void ParallaxSystem::MeasureStrip(DecorPart& part) {
    part.distanceLeft = 0;
    part.distanceRight = 0;
    const float s = part.Decor[0]->transform().position().x;
    auto take = [&](const engine::GameObject& owner, const engine::Bounds2D& bounds) {
        const float r = owner.transform().position().x;
        if (r <= s) part.distanceLeft = std::min(part.distanceLeft, bounds.min.x - s);
        part.distanceRight = std::max(part.distanceRight, bounds.max.x - s);
    };
    std::vector<engine::MeshRenderer*> meshes;
    part.Decor[0]->GetComponentsInChildren(meshes, true);
    for (engine::MeshRenderer* m : meshes)
        if (engine::Bounds2D b; engine::WorldBounds(*m, b)) take(m->gameObject(), b);
    std::vector<engine::SpriteRenderer*> sprites;
    part.Decor[0]->GetComponentsInChildren(sprites, true);
    for (engine::SpriteRenderer* sprite : sprites)
        if (engine::Bounds2D b; engine::WorldBounds(*sprite, b)) take(sprite->gameObject(), b);
}

void ParallaxSystem::LateUpdate() {
    if (!camera) return;
    const engine::Vec3 position = camera->transform().position();
    speedX = position.x - lastPosition.x;
    speedY = position.y - lastPosition.y;
    lastPosition = position;
    const float viewLeft = camera->ViewportToWorldPoint({0, 0}).x;
    const float viewRight = camera->ViewportToWorldPoint({1, 0}).x;
    for (DecorPart& part : LocationComponent) MoveLayer(part, viewLeft, viewRight);
}

void ParallaxSystem::MoveLayer(DecorPart& part, float viewLeft, float viewRight) {
    const std::size_t count = part.Decor.size();
    for (std::size_t k = 0; k < count; ++k) {
        engine::GameObject* decor = part.Decor[k];
        engine::GameObject* nextdecor = part.Decor[count - 1 - k];
        if (!decor || !nextdecor) continue;
        engine::Transform& t = decor->transform();
        engine::Vec3 p = t.position();
        p.x -= speedX * part.DecorSpeed.x;
        t.SetPosition(p);
        const float leftPoint = p.x + part.distanceLeft;
        const float rightPoint = p.x + part.distanceRight;
        const float partnerX = nextdecor->transform().position().x;
        float jumpTo = p.x;
        if (rightPoint < viewLeft && speedX >= 0)
            jumpTo = partnerX + std::abs(part.distanceRight) + std::abs(part.distanceLeft) - part.DecorSpeed.x * speedX;
        else if (leftPoint > viewRight && speedX < 0)
            jumpTo = partnerX - (part.distanceRight + std::abs(part.distanceLeft)) - part.DecorSpeed.x * speedX;
        else
            continue;
        t.SetPosition({jumpTo, p.y, p.z});
        const engine::Vec3 local = t.localPosition();
        t.SetLocalPosition({local.x, local.y, 0.5f});
    }
    for (engine::GameObject* decor : part.Decor) {
        if (!decor) continue;
        engine::Transform& t = decor->transform();
        engine::Vec3 p = t.position();
        p.y -= part.DecorSpeed.y * speedY;
        t.SetPosition(p);
    }
}
