/*
 * Derives an object's world position, rotation and scale from its local values and those of its
 * parent. The position and rotation setters convert a world value into the parent's frame and call
 * Changed(), while MarkDirty calls Changed() on the transforms of the children. Refresh recomputes
 * the cached world values and clears dirty_.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::MarkDirty() {
    dirty_ = true;
    for (std::size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i)->transform().Changed();
}

void Transform::Refresh() const {
    const Transform* p = parent();
    if (!p) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        const Vec2 xy = p->TransformPoint(localPosition_.xy());
        // Depth only adds up: z takes no part in the parent's rotation or scale.
        worldPosition_ = {xy, p->position().z + localPosition_.z};
        worldRotation_ = p->rotation() + localRotation_;
        const Vec2 ps = p->lossyScale();
        worldScale_ = {ps.x * localScale_.x, ps.y * localScale_.y};
    }
    dirty_ = false;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition_ = world;
    } else {
        localPosition_ = {p->InverseTransformPoint(world.xy()), world.z - p->position().z};
    }
    Changed();
}

void Transform::SetRotation(float degrees) {
    const Transform* p = parent();
    localRotation_ = p ? degrees - p->rotation() : degrees;
    Changed();
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 s = lossyScale();
    Vec2 scaled{local.x * s.x, local.y * s.y};
    return position().xy() + Rotate(scaled, rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 s = lossyScale();
    Vec2 unrotated = Rotate(world - position().xy(), -rotation());
    // An axis scaled to zero has no inverse, so it yields 0 instead of a division by zero. With
    // position (10, 0), scale 2 and no rotation, world x 14 gives 4 / 2 = 2.
    return {s.x != 0 ? unrotated.x / s.x : 0.0f, s.y != 0 ? unrotated.y / s.y : 0.0f};
}

}  // namespace engine
