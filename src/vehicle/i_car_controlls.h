// The driving operations a vehicle offers.
#pragma once

namespace engine {
class GameObject;
}

class ICarControlls {
public:
    virtual ~ICarControlls() = default;
    virtual void Accelerate(float direction) = 0;
    virtual void Rotate(float direction) = 0;
    virtual void Turbo(bool Use) = 0;
    virtual void Jump(bool USe) = 0;
    virtual void Fire(engine::GameObject* item) = 0;
};
