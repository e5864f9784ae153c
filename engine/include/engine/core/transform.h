// Position, z-rotation (degrees) and scale of a scene object relative to its parent.
#pragma once

#include "engine/core/vector.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Changed();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        Changed();
    }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        Changed();
    }

    // World space, kept from the last change of this transform or a parent's.
    Vec3 position() const {
        if (dirty_) Refresh();
        return worldPosition_;
    }
    void SetPosition(Vec3 p);
    float rotation() const {
        if (dirty_) Refresh();
        return worldRotation_;
    }
    void SetRotation(float degrees);
    Vec2 lossyScale() const {
        if (dirty_) Refresh();
        return worldScale_;
    }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const { return Rotate(local, rotation()); }
    // The object's x axis in world space.
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }

    void Translate(Vec3 delta) {
        localPosition_ += delta;
        Changed();
    }

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

private:
    friend class GameObject;

    // The world values of this transform and of every one below it are out of date.
    void Changed() {
        if (!dirty_) MarkDirty();
    }
    void MarkDirty();
    void Refresh() const;

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    // Good while not dirty; below a dirty transform every one is dirty, so marking stops there.
    mutable Vec3 worldPosition_{};
    mutable float worldRotation_ = 0;
    mutable Vec2 worldScale_{1, 1};
    mutable bool dirty_ = true;
};

}  // namespace engine
