// What a vehicle or the driver asks of a health module.
#pragma once

#include <functional>

class IHealthModule {
public:
    virtual ~IHealthModule() = default;
    virtual void Init(std::function<void(float)> _action, std::function<void()> callback) = 0;
    virtual void UpdateModuleValue(float hpsetings) = 0;
    virtual void IncreaseHealth(int addhealth) = 0;
    virtual void ChangeHealth(float dmg) = 0;
};
