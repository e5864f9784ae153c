#include "race/camera_follow_target.h"

#include "engine/core/game_object.h"

void CameraFollowTarget::StartFollow(engine::GameObject* target) {
    target_ = target;
    Update();
}

void CameraFollowTarget::Update() {
    engine::GameObject* target = target_.Get();
    if (!target) return;
    const engine::Vec3 p = target->transform().position();
    const float z = transform().position().z;
    transform().SetPosition({p.x + offset.x, p.y + offset.y, z});
}
