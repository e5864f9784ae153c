#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition_;
    Vec2 xy = p->TransformPoint(localPosition_.xy());
    return {xy, p->position().z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition_ = world;
        return;
    }
    localPosition_ = {p->InverseTransformPoint(world.xy()), world.z - p->position().z};
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
    const Transform* p = parent();
    localRotation_ = p ? degrees - p->rotation() : degrees;
}

Vec2 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    Vec2 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y};
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 s = lossyScale();
    Vec2 scaled{local.x * s.x, local.y * s.y};
    return position().xy() + Rotate(scaled, rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 s = lossyScale();
    Vec2 unrotated = Rotate(world - position().xy(), -rotation());
    return {s.x != 0 ? unrotated.x / s.x : 0.0f, s.y != 0 ? unrotated.y / s.y : 0.0f};
}

}  // namespace engine
