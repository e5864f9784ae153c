#include "ui/tween_position.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

#include <algorithm>

void TweenPosition::OnEnable() { StartRoutine(Swing()); }

engine::Routine TweenPosition::Swing() {
    bool outwards = true;
    for (;;) {
        const engine::Vec3 from = outwards ? StartPos : EndPos, to = outwards ? EndPos : StartPos;
        t = 0.0f;
        transform().SetLocalPosition(from);
        while (t < 1.0f) {
            co_await engine::WaitFrames{1};
            t += _Time > 0 ? engine::GameTime().deltaTime / _Time : 1.0f;
            const float k = std::clamp(t, 0.0f, 1.0f);
            transform().SetLocalPosition(from + (to - from) * k);
        }
        outwards = !outwards;
    }
}
