// Keeps an animation running in every screen but the garage, where it stands still.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Animator;
}

class LoopAnim : public engine::Component {
public:
    engine::Animator* animator = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    engine::Subscription stateChanged_;
};
