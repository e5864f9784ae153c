// What a vehicle asks of a module that pushes it (turbo, jump).
#pragma once

#include <functional>
#include <span>

namespace engine {
class Rigidbody2D;
}

class IPowerModule {
public:
    virtual ~IPowerModule() = default;
    virtual void Init(std::span<engine::Rigidbody2D* const> body, std::function<void()> callback) = 0;
    virtual void UpdateModuleValue(float coefficient) = 0;
    virtual void UsePower(bool _isUse) = 0;
};
