/*
 * Cast borrows a shadow object from the pool, straight from OnEnable or, when the pool was not
 * ready then, from the first Update that finds it inited. Update lays the shadow on the ground,
 * and RemoveShadow hands it back on disabling or hiding. A set transformShadow means one is
 * already held, so Cast leaves at once. The width is measured in Cast and does not follow later
 * changes of the sprites.
 */
#include "combat/shared/shadow.h"

#include "combat/shared/shadow_pool.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

void Shadow::Awake() {
    layerCast = engine::Physics2D::GetMask({"Ground"});
    sprites_.reserve(8);
    meshes_.reserve(4);
}

void Shadow::OnEnable() {
    waitingForPool_ = !ShadowPool::IsInited();
    if (!waitingForPool_) Cast();
}

void Shadow::OnDisable() {
    waitingForPool_ = false;
    RemoveShadow();
}

void Shadow::ForceHideShadow() {
    SetEnabled(false);
    RemoveShadow();
}

void Shadow::ForceShowShadow() {
    SetEnabled(true);
    if (isActiveAndEnabled() && !transformShadow && ShadowPool::IsInited()) Cast();
}

void Shadow::RemoveShadow() {
    size = 0;
    if (engine::GameObject* shadow = transformShadow.Get()) ShadowPool::Push(shadow);
    transformShadow.Reset();
    shadowSprite = nullptr;
}

void Shadow::Cast() {
    waitingForPool_ = false;
    if (transformShadow) return;
    engine::GameObject* shadow = ShadowPool::Pop();
    if (!shadow) return;
    transformShadow = shadow;
    shadowSprite = shadow->GetComponent<engine::SpriteRenderer>();
    size = MeasureWidth();
}

float Shadow::MeasureWidth() {
    engine::Bounds2D all{}, one{};
    bool any = false;
    sprites_.clear();
    gameObject().GetComponentsInChildren(sprites_);
    for (const engine::SpriteRenderer* r : sprites_)
        if (engine::WorldBounds(*r, one)) {
            if (any) all.Encapsulate(one); else all = one;
            any = true;
        }
    // Meshes count only when there is no sprite renderer at all: sprites without bounds still give
    // a width of 0, and no shadow shows.
    if (sprites_.empty()) {
        meshes_.clear();
        gameObject().GetComponentsInChildren(meshes_);
        for (const engine::MeshRenderer* r : meshes_)
            if (engine::WorldBounds(*r, one)) {
                if (any) all.Encapsulate(one); else all = one;
                any = true;
            }
    }
    return any ? all.width() : 0.0f;
}

void Shadow::Update() {
    if (waitingForPool_ && ShadowPool::IsInited()) Cast();
    engine::GameObject* shadow = transformShadow.Get();
    if (!shadow || size < kMinSize) return;

    const engine::Vec3 at = transform().position();
    const engine::Vec2 down{0, -1};
    const auto left = engine::Physics2D::Raycast({at.x - size / 2, at.y + kRayHeight}, down, kRayLength, layerCast, -1, 1);
    const auto right = engine::Physics2D::Raycast({at.x + size / 2, at.y + kRayHeight}, down, kRayLength, layerCast, -1, 1);
    // Both rays must hit, so at a ledge the shadow is hidden but stays borrowed. A popped shadow
    // is inactive, and this is what first switches it on.
    const bool onGround = left && right;
    if (shadow->activeSelf() != onGround) shadow->SetActive(onGround);
    if (!onGround) return;

    const engine::Vec2 a = left.point, b = right.point;
    const engine::Vec2 slope = (b - a).Normalized();
    float angle = std::acos(std::clamp(slope.x, -1.0f, 1.0f)) * engine::kRadToDeg;
    // acos loses the sign of the slope. With a at (0, 2) and b at (4, 0) it gives 26.6 degrees,
    // turned here into 333.4, whose tangent of -0.5 puts the ground under the middle at 1.
    if (b.y < a.y) angle = 360.0f - angle;
    engine::Transform& t = shadow->transform();
    const float groundY = a.y + std::tan(angle * engine::kDegToRad) * (at.x - a.x);
    t.SetPosition({at.x, groundY, t.position().z});
    t.SetRotation(angle);

    // Full strength up to 5 above the ground, gone at 30. At 17.5 the opacity is 0.5 and the scale
    // 0.75 of size; the scale stops at half.
    const float opacity = std::clamp(1.2f - (at.y - groundY) / 25.0f, 0.0f, 1.0f);
    if (shadowSprite) shadowSprite->SetColor({1, 1, 1, opacity});
    const float scale = (opacity * 0.5f + 0.5f) * size;
    t.SetLocalScale({scale, scale});
}
