// The revive helicopter: lands on the ground ahead, carries the wrecked car in and drops it
// repaired; its flight animation calls DropCar and Disable.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class CarController;

class HelicopterScript : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Helicopter";

    engine::Ref<engine::GameObject> CarStorage;
    // The race's car unless told otherwise.
    engine::Ref<CarController> car;

    void OnEnable() override;
    void DropCar();
    void Disable();

private:
    void PlaceOnGround();
};
