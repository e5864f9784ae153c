// What a vehicle asks of its suspension.
#pragma once

#include <span>

namespace engine {
class Rigidbody2D;
}

class ISuspensionModule {
public:
    virtual ~ISuspensionModule() = default;
    virtual void Init(engine::Rigidbody2D* body, std::span<engine::Rigidbody2D* const> wheels) = 0;
    virtual void UpdateSettings() = 0;
    virtual void SetFrictionCoeficient(float coefficient, float b) = 0;
    virtual void Rotate(float direction) = 0;
};
