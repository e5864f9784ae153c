// The ridden beast under the driver: keeps itself and its rider upright and drives its
// running and landing animations from the hull's motion.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class CarController;

class Raptor : public engine::Component {
public:
    engine::Ref<engine::GameObject> zor;
    engine::Ref<CarController> car;
    engine::Ref<engine::Animator> animator;

    // True on the ground, false in the air.
    void SetJumpInfo(bool isJumping);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The animator, with its parameters bound the first time it is driven.
    engine::Animator* Driven();
    engine::Subscription onDie_;
    engine::Ref<engine::Animator> bound_;
    engine::AnimatorParameter landed_;
    engine::AnimatorParameter velocityY_;
    engine::AnimatorParameter speed_;
};
