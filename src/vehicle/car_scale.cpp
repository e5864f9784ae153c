#include "vehicle/car_scale.h"

#include "engine/core/game_object.h"

void CarScale::Awake() {
    if (!camera) camera = engine::Camera::main();
    const engine::Camera* cam = camera.Get();
    if (!cam || cam->pixelHeight() <= 0 || ScreenAspect <= 0) return;
    const float k = static_cast<float>(cam->pixelWidth()) / static_cast<float>(cam->pixelHeight()) / ScreenAspect;
    const engine::Vec2 s = transform().localScale();
    transform().SetLocalScale({s.x * k, s.y * k});
}
