// A pick-up icon that flies from where the pick-up happened on screen to its slot on the HUD,
// then goes out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

class GuiFlyIcon : public engine::Component {
public:
    // Flight speed: the whole way takes a third of a second.
    static constexpr float kSpeed = 3;

    // The slot is where the icon stands when this is first called.
    void Fly(engine::Vec2 from);
    void Update() override;

private:
    bool hasSlot_ = false;
    engine::Vec2 slot_;
    engine::Vec2 from_;
    float t_ = 0;
};
