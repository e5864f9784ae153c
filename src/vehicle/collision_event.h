// On each wheel: reports landings to the car and kicks up smoke where the wheel rolls on the ground.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"

#include <string>

class CarController;

class CollisionEvent : public engine::Component {
public:
    // Frames a touch counts as recent.
    static constexpr int kContactFrames = 3;

    bool EnableParticels = true;
    std::string ParticlesName = "WheelsSmoke";
    engine::Ref<engine::ParticleSystem> particle;
    int col = 0;
    engine::Vec2 pos;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<CarController> carController;
    float speed = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnCollisionStay2D(const engine::Collision2D& c) override;

private:
    void Remember(const engine::Collision2D& c);
    int groundLayer_ = -1;
};
