// The race controller. The race scene holds one, inactive until the level entrance has built
// the level and calls Init. So far it starts a race without a vehicle: a bare placeholder that
// the pointer flies through the level, with the camera on it; the vehicle, the HUD, the coin
// counters and the revive join it later.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "level/race_events.h"

namespace engine {
class GameObject;
}

class RaceLogic : public engine::Component, public IRaceEvents {
public:
    static constexpr const char* kPlaceholderName = "Car (Empty)";
    static constexpr float kPlaceholderSpeed = 100;

    // The active controller, else the scene's one; null when the scene has none.
    static RaceLogic* instance();

    // Raised when a revive happens; enemies subscribe their death.
    engine::Event<> reviveEvent;
    bool isRevived = false;
    bool canRevive = true;
    bool carDead = false;
    bool playerDead = false;
    float _finishPosition = 0;
    // What the camera follows: the driver, or the placeholder while there is no vehicle.
    engine::Ref<engine::GameObject> carTransform;

    // Starts the race with the level's finish x.
    static void Init(float finishPosition, bool useCar, bool useGUI);

    engine::Event<>& ReviveEvent() override { return reviveEvent; }
    // No driver yet.
    engine::GameObject* Driver() const override { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(float finishPosition, bool useCar, bool useGUI);
    engine::GameObject* CreatePlaceholder();
    void StartCamera(engine::GameObject* target);
};
