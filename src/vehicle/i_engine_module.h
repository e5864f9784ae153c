// What a vehicle asks of its engine.
#pragma once

#include <span>

namespace engine {
class Rigidbody2D;
}

class IEngineModule {
public:
    virtual ~IEngineModule() = default;
    virtual void Init(std::span<engine::Rigidbody2D* const> wheels) = 0;
    virtual void UpdateModuleValue(float coefficient) = 0;
    virtual void Break(bool onoff) = 0;
    virtual void Move(float direction) = 0;
};
