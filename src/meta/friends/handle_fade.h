// The scroll handle of a friends list: it follows the list's position, fully opaque while the list
// is dragged; a second after the drag ends it fades out by 0.05 opacity a frame. A new drag stops a
// running fade.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"

namespace engine {
class Graphic;
class ScrollRect;
}  // namespace engine

class HandleFade : public engine::Component {
public:
    static constexpr float kFadeDelay = 1;
    static constexpr float kFadeStep = 0.05f;

    // Set by the builder, before the object wakes.
    engine::ScrollRect* scroll = nullptr;
    engine::Graphic* handle = nullptr;

    void Awake() override;
    void OnDisable() override;
    bool fading() const { return static_cast<bool>(_fade); }

private:
    void SetAlpha(float alpha);
    // Along the list's height as the content's top is along its way down; as long as the share of
    // the content in view.
    void Follow(engine::Vec2 contentPosition);
    engine::Routine Fade();

    engine::RoutineId _fade;
};
