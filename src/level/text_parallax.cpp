#include "level/text_parallax.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

#include <algorithm>

void TextParallax::Start() {
    cam = gameObject().GetComponent<engine::Camera>();
    if (cam) startsize = cam->orthographicSize;
}

void TextParallax::EndGesture() {
    doubletouch = false;
    dragging_ = false;
    if (cam) startsize = cam->orthographicSize;
}

void TextParallax::Update() {
    if (!cam) return;
    engine::Engine& engine = engine::Engine::Get();
    const auto& touches = engine.input().touches();
    if (touches.size() >= 2) {
        const float d =
            (cam->ScreenToWorldPoint(touches[0].position) - cam->ScreenToWorldPoint(touches[1].position)).Length();
        if (!doubletouch) {
            doubletouch = true;
            startdistance = d;
        }
        cam->orthographicSize = std::clamp(startsize - (d - startdistance) / 10, kMinSize, kMaxSize);
    } else if (touches.empty()) {
        EndGesture();
    } else {
        const engine::Vec2 p = touches[0].position;
        if (dragging_ && p != lastTouch_) {
            const engine::Vec2 move = (p - lastTouch_) * speed;
            transform().Translate({-move.x, -move.y, 0});
        } else if (dragging_) {
            EndGesture();
        }
        dragging_ = true;
        lastTouch_ = p;
    }
    const float h = engine.input().GetAxis(engine::Axis::Horizontal);
    const float v = engine.input().GetAxis(engine::Axis::Vertical);
    if (h != 0 || v != 0) transform().Translate({h, v, 0});
}
