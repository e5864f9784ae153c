// The revive helicopter: lands on the ground ahead, carries the wrecked car in and drops it
// repaired; its flight animation calls DropCar and Disable.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

class CarController;

class HelicopterScript : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Helicopter";
    // Its flight: in from above, the car set down at the drop time, away again.
    static constexpr const char* kFlightClip = "Fly";
    static constexpr float kDropTime = 1.5f;
    static constexpr float kFlightTime = 3.5f;
    // How far ahead of where it was called it sets the car down, on the ground found there.
    static constexpr float kDropAhead = 100;

    engine::Ref<engine::GameObject> CarStorage;
    // The race's car unless told otherwise.
    engine::Ref<CarController> car;

    void Awake() override;
    void OnEnable() override;
    void DropCar();
    void Disable();

private:
    void PlaceOnGround();
    static void Carry(CarController& c, bool carried);
    engine::Routine Flight();
    engine::LayerMask ground_{0u};
};
