#include "ui/tween_scale.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

#include <algorithm>

void TweenScale::OnEnable() {
    const engine::Vec3& s = StartScale;
    if (s.x * s.x + s.y * s.y + s.z * s.z < 1e-10f) {
        const engine::Vec2 own = transform().localScale();
        StartScale = {own.x, own.y, 1.0f};
    }
    StartRoutine(Swing());
}

void TweenScale::Apply(engine::Vec3 from, engine::Vec3 to, float k) {
    const engine::Vec3 s = from + (to - from) * k;
    transform().SetLocalScale({s.x, s.y});
}

engine::Routine TweenScale::Swing() {
    bool outwards = true;
    for (;;) {
        // Read at every leg, so fields set after the object became active count.
        const engine::Vec3 from = outwards ? StartScale : EndScale, to = outwards ? EndScale : StartScale;
        t = 0.0f;
        Apply(from, to, 0.0f);
        while (t < 1.0f) {
            co_await engine::WaitFrames{1};
            t += _Time > 0 ? engine::GameTime().unscaledDeltaTime / _Time : 1.0f;
            Apply(from, to, std::clamp(t, 0.0f, 1.0f));
        }
        if (stop) break;
        outwards = !outwards;
        if (!Loop) stop = true;
    }
}
