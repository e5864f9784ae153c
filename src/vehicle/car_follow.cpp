#include "vehicle/car_follow.h"

#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "progress/progress.h"

CarFollow* CarFollow::instance() { return _instance; }

void CarFollow::Awake() {
    if (_instance) return;
    _instance = this;
    // The race speaks the player's language from the camera's first day on.
    engine::Localization::SetLanguage(Progress::levels().Lang);
}

void CarFollow::OnDestroy() {
    if (_instance == this) _instance = nullptr;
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

void CarFollow::LateUpdate() {
    zoom.ZoomTool();
    offset.OffsetTool();
}
