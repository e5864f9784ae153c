// The garage's first-visit tour: the screen darkens and the button and panel that matter are
// lifted above it, one step at a time: the fortune wheel (with a free candy), the upgrades (with
// a gift of 300 coins), the clothes, then the fuel that each race takes and GO.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class GarageLogic;
class GarageModel;

class TutorialGarage : public engine::Component {
public:
    // One liftable object: lifted under the holder, returned to its own parent and place.
    struct Transforms {
        engine::Ref<engine::GameObject> tObject;
        engine::Ref<engine::GameObject> tParent;
        engine::Ref<engine::GameObject> tTutorial;
        std::size_t tIndex = 0;
    };

    static constexpr int kGarageGift = 300;
    // The falling fuel cost: 100 steps of 0.5 units, 0.01 real seconds apart.
    static constexpr int kFuelDropSteps = 100;
    static constexpr float kFuelDropStep = 0.5f;
    static constexpr float kFuelDropDelay = 0.01f;

    engine::Ref<engine::GameObject> preloader, transperent, holder, windowFortune, windowUpgrades, windowClosing,
        windowFuel, fuelObj, panelUpgrades, panelCustomization;
    engine::Ref<engine::Button> btnFortune, btnFortuneClose, btnUpgrades, btnCloseUpgrades, btnClothing,
        btnCloseClosing, btnCloseFuel, btnGO;
    engine::Ref<engine::Text> tutorialTextEveryRace;
    engine::Ref<GarageLogic> garageLogic;

    // The scene's references are all set by then.
    void Start() override;

private:
    engine::Routine Run();
    engine::Routine PulseButton(engine::Ref<engine::GameObject> button);
    engine::Routine ClothesAfterUpgrades();
    engine::Routine RaceFromTutorial();
    GarageModel* Model() const;
    bool UpgradesAnimating() const;
    bool ClothesAnimating() const;
    void StartFortuneStep();
    void EndFortuneStep();
    void StartUpgradesStep();
    void EndUpgradesStep();
    void StartClothesStep();
    void EndClothesStep();
    void StartFuelStep();
    void EndFuelStep();
    void Lift(engine::GameObject* object);
    void ReturnAll();
    void ReturnAllBut(engine::GameObject* kept);
    void Return(Transforms& record);
    Transforms* RecordOf(engine::GameObject* object);
    void Pulse(engine::Button* button, bool on);

    std::vector<Transforms> transforms_;
    engine::RoutineId pulse_;
    bool fuelStepStarted_ = false;
    bool racing_ = false;
};
