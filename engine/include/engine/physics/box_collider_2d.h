// A box centred on the offset, in the object's space.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
