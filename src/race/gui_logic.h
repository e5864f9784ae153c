// The race HUD's controller in the race scene: the race controller talks only to it. It loads
// the HUD scene on top of the race, binds view and model, and passes values on; P pauses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "race/gui_model.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

class GUIView;
class IGUIContainer;

class GUILogic : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* kSceneName = "GUI";

    // The race scene's HUD controller; null when the scene has none.
    static GUILogic* instance();

    std::unique_ptr<GUIModel> model;
    engine::Ref<IGUIContainer> igui_container;
    engine::Ref<engine::GameObject> playerTransform;
    float finishPosition = 1000;
    // Set by the race controller when the race is over: the HUD stops following the driver.
    bool IsPlayerDie = false;
    bool isEndlees = false;
    bool isLoopedPattern = false;
    float delDistance = 0;
    engine::Ref<engine::GameObject> go;
    engine::Ref<GUIView> view;
    // Applies the boosters chosen before the start; set by the race controller when there is a vehicle.
    Action checkBoosters = [] {};

    // Loads the HUD on top of the race and sets it up over the next frame.
    void Init(engine::GameObject* carTransform, float finish, Action onFire, Action offFire, Action onJump);

    void SetHealthValue(float value, bool car);
    void SetHealthValue(bool car);
    void SetRefreshValue(float value);
    void SetBerserkerValue(float value);
    void SetTripleRocketsValue(float value);
    void SetCurrencyValue(int total);
    // The boss's strength, 0 to 1, on its bar; below 0 the bar goes.
    void SetBossHealth(float fraction);
    void SetGameProgressValue(float position, float finish);
    void SetGameResultWindow(int enemy, int distance, int collected, bool isEndless, float timeToShow);
    void SetBoosterMenu() { SetBoosterMenu(true); }
    void SetBoosterMenu(bool show);
    // Shown only with a revive booster in stock or coins earned in this race.
    void SetReviveMenu(int price);
    void SetReviveMenu(bool show, int price);
    void SetPauseBtnDisable();
    void SetCoin(float x, float y);
    void SetBerserk(float x, float y);
    void SetRefresh(float x, float y);
    void SetRockets(float x, float y);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine InitRoutine(Action onFire, Action offFire, Action onJump);
    float PlayerX() const;
    void OnApplicationPause(bool paused);

    engine::Subscription paused_, resumed_, appPause_;
};
