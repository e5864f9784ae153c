// Marks an authored object's kind for the authoring tool; an enemy, a boss or the vehicle so
// marked also throws its flying scraps when it dies.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>
#include <vector>

class IDeathEvents;

class ObjectType : public engine::Component {
public:
    enum class Type {
        Default = 0,
        Sprite = 1,
        Object = 2,
        Collectible = 3,
        Enemy = 4,
        Trigger = 5,
        Car = 6,
        ExtraObject = 7
    };

    Type objectType = Type::Default;
    std::vector<std::string> scrapList;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeath();

    engine::Subscription death_;
};
