#include "ui/tween_rotation.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

void TweenRotation::OnEnable() { StartRoutine(Turn()); }

engine::Routine TweenRotation::Turn() {
    for (;;) {
        co_await engine::WaitFrames{1};
        const float dt = engine::GameTime().deltaTime;
        t += dt;
        transform().SetLocalRotation(transform().localRotation() + Speed.z * dt);
    }
}
