// The driver's animator parameters, bound once to his animator so that the per-frame flags
// name nothing.
#pragma once

#include "engine/animation/animator.h"

struct DriverAnimParameters {
    engine::AnimatorParameter jump;
    engine::AnimatorParameter recharge;
    engine::AnimatorParameter in;
    engine::AnimatorParameter out;
    engine::AnimatorParameter death;
    engine::AnimatorParameter deathType;

    static DriverAnimParameters Of(engine::Animator& animator) {
        return {animator.Parameter("Jump"), animator.Parameter("Recharge"), animator.Parameter("In"),
                animator.Parameter("Out"),  animator.Parameter("Death"),    animator.Parameter("deathType")};
    }
};
