#include "vehicle/car_follow.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/localization/localization.h"
#include "progress/progress.h"

CarFollow* CarFollow::instance() { return engine::FindSingleton<CarFollow>(); }

void CarFollow::Awake() {
    if (engine::FindSingleton<CarFollow>()) return;
    engine::BindSingleton(this);
    // The race speaks the player's language from the camera's first day on.
    engine::Engine::Get().localization().SetLanguage(Progress::levels().Lang);
}

void CarFollow::StartFollow(engine::GameObject* car) {
    engine::Camera* cam = gameObject().GetComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::main();
    zoom.Start(car, cam);
    offset.Start(car, cam);
}

void CarFollow::Stop() {
    zoom.Enabled = false;
    offset.Enabled = false;
}

void CarFollow::Frame(engine::GameObject* other) {
    if (other)
        framing.Start(other);
    else
        framing.Stop();
}

void CarFollow::LateUpdate() {
    engine::Camera* cam = zoom.MainCamera.Get();
    if (cam) framing.Restore(*cam);
    zoom.ZoomTool();
    offset.OffsetTool();
    if (cam) framing.FrameTool(*cam);
}
