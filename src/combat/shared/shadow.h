// A soft shadow on the ground under its object: borrowed from the shadow pool while the object
// is active, laid on the ground line found by two downward rays, fading and shrinking with height.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

class Shadow : public engine::Component {
public:
    static constexpr float kRayHeight = 10.0f;  // above the object
    static constexpr float kRayLength = 80.0f;
    static constexpr float kMinSize = 1.0f;      // narrower objects cast none

    engine::Ref<engine::GameObject> transformShadow;
    engine::LayerMask layerCast{0u};
    engine::SpriteRenderer* shadowSprite = nullptr;
    // The object's width.
    float size = 0;

    void ForceShowShadow();
    void ForceHideShadow();
    // Gives the shadow back to the pool.
    void RemoveShadow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Cast();
    float MeasureWidth();

    bool waitingForPool_ = false;
    std::vector<engine::SpriteRenderer*> sprites_;
    std::vector<engine::MeshRenderer*> meshes_;
};
