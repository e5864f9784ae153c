// Anything with a tint an animation or a fade can drive: sprites, meshes, interface graphics.
#pragma once

#include "engine/core/color.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace engine
