// An invisible zone of the level: opens or closes the revive window when the car or the driver
// passes, or parks the car at a building's exit so that the driver coming out gets back in.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "level/authored_behaviours.h"
#include "level/spawned_behaviours.h"

#include <string>
#include <string_view>

class GameTrigger : public engine::Component, public ISpawnedTrigger, public IAuthoredTrigger {
public:
    static constexpr std::string_view kCarSpawn = "CarSpawn";
    static constexpr std::string_view kOnRevive = "OnRevive";
    static constexpr std::string_view kOffRevive = "OffRevive";

    // One of the three names above; empty for none.
    std::string methodName;
    // The car after a spawn.
    engine::Ref<engine::GameObject> car;

    void OnRevive();
    void OffRevive();
    // The car waits here, tagged for the driver to get in; a dead car leaves the zone untagged.
    void CarSpawn();

    void SetMethod(std::string_view method) override;
    std::string authoredMethod() const override { return methodName; }

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    enum class Method { None, CarSpawn, OnRevive, OffRevive, Unknown };

    void Resolve();
    void Touch(engine::GameObject& other);
    engine::Routine CarSpawnNextStep();

    Method method_ = Method::None;
};
