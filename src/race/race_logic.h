// The race controller. The race scene holds one, inactive until the level entrance has built
// the level and calls Init. It creates the player's car with its driver (or, without a car, a
// bare placeholder that the pointer flies through the level), puts the camera on it, keeps the
// race's three coin counters, and at the driver's death credits them and ends the race.
#pragma once

#include "combat/enemy_race.h"
#include "combat/world_race.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector.h"
#include "level/collectible_item_type.h"
#include "level/race_events.h"

#include <functional>

namespace engine {
class GameObject;
}

class CarController;
class PlayerController;
class Shadow;

class GUILogic;

class RaceLogic : public engine::Component, public IRaceEvents, public IEnemyRace, public IWorldRace {
public:
    static constexpr const char* kPlaceholderName = "Car (Empty)";
    static constexpr float kPlaceholderSpeed = 100;
    // Level distance per distance coin.
    static constexpr float kDistancePerCoin = 20;
    // The camera zooms in by this much while the driver runs on foot.
    static constexpr float kOnFootZoom = 1.25f;
    // The camera's half height at speed in the car: the car an eighth of a 16:9 screen's width.
    static constexpr float kZoomOnSpeed = 16;
    // Seconds between the driver's death (or the boss's) and what follows it.
    static constexpr float kEndDelay = 3;
    static constexpr float kEndlessStartX = 15000;
    // The car starts this high above its own ride height, set down on the ground.
    static constexpr float kStartClearance = 0.3f;
    // Below this a driver has left the level for good (through a gap) and dies.
    static constexpr float kOutOfLevelDepth = 300;
    // A campaign track ends with its last pattern: this far before its end the car brakes and the
    // driver's race is over, so that nobody drives off into nothing.
    static constexpr float kLevelEndMargin = 12;

    // The active controller, else the scene's one; null when the scene has none.
    static RaceLogic* instance();

    engine::Ref<CarController> car;
    engine::Ref<PlayerController> player;
    // Raised when a revive happens; enemies subscribe their death.
    engine::Event<> reviveEvent;
    bool isRevived = false;
    bool canRevive = true;
    bool carDead = false;
    bool playerDead = false;
    bool reviveShowed = false;
    engine::Vec2 startPos;
    int candyOnLevel = 0;
    float _finishPosition = 0;
    float previousInOutPlayerPosition = 0;
    bool playerIsInCar = true;
    bool playerInHouse = false;
    bool isMainBoss = false;
    // What the race's progress follows: the driver, or the placeholder while there is no car.
    engine::Ref<engine::GameObject> carTransform;
    float finishPosition = 1000;
    // The race's control actions, as the fire and jump buttons call them.
    std::function<void()> onFire = [] {};
    std::function<void()> offFire = [] {};
    std::function<void()> onJump = [] {};
    // How a race without a HUD starts again once it has ended; unset, the race scene is loaded again.
    std::function<void()> restart;
    // The counters saved while a revive paid with a booster runs.
    int enemyKilledCoinsMe = 0, collectedCoinsMe = 0, distanceCoinsMe = 0, allCoinsMe = 0;

    // Starts the race with the level's finish x.
    static void Init(float finishPosition, bool useCar, bool useGUI);

    int collectedCoins() const { return collectedCoins_; }
    int enemyKilledCoins() const { return _enemmyKilledCoins; }
    int distanceCoins() const { return distanceCoins_; }
    // The shown total; refreshed only when a counter grows.
    int allCoins() const { return allCoins_; }
    // How far the driver has come in this race, bonus and looped patterns left out.
    float LevelDistance() const;
    // What the end of the race credited: the counters, which stay as they are from then on, and
    // the level distance it ended at, with which the best distance is measured.
    struct Settlement {
        int collectedCoins = 0;
        int enemyKilledCoins = 0;
        int distanceCoins = 0;
        int distance = 0;
    };
    const Settlement& settlement() const { return settlement_; }
    // Enemies whose kill reward came in during this race.
    int kills() const { return kills_; }
    void SetCollectedCoins(int value);
    void SetEnemyKilledCoins(int value);
    void SetDistanceCoins(int value);

    // A pick-up or a kill reward; ignored once the race is settled.
    void Collect(CollectibleItemType cType, int cAmount) override;
    void CheckRevive();
    // Brings the driver back with the helicopter; the race's one revive.
    void SetRevive();
    // Paid with a revive booster: the counters are kept across the revive.
    void ForMeReviveDo();
    void ForMeRevivePosle();
    // Paid with the race's coins: all of them, and distance counts again from here.
    void BuyRevive();
    // The main boss died: the campaign is won.
    void EndGame() override;
    // The final comic was left: the result window at once.
    void ShowEndGame();
    void OnPlayerHouseState(bool RunIn) override;
    bool IsPlayerInHouse() const { return playerInHouse; }

    engine::Event<>& ReviveEvent() override { return reviveEvent; }
    engine::GameObject* Driver() const override;
    void SetMainBoss(bool fighting) override { isMainBoss = fighting; }
    // The camera frames the boss and the HUD shows its strength while it is here.
    void ShowBoss(BossController* boss) override;
    void SetCanRevive(bool can) override;
    bool IsCarDead() const override { return carDead; }
    engine::GameObject* CarObject() const override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin(float finishPosition, bool useCar, bool useGUI);
    bool InitCar();
    void BindControls();
    engine::GameObject* CreatePlaceholder();
    void StartCamera(engine::GameObject* target);
    void Subscribe();
    void Unsubscribe();
    void RecountTotal();
    float DriverX() const;
    // Off the start of the track, off the end of a campaign track, or fallen through it.
    bool LeftTheLevel() const;
    // Adds the stretch since the last change between riding and running to its statistic.
    void CountRideOrRun();
    void CreditCoins();
    // Credits the race, counts its last ride or run and returns the distance reached.
    int SettleRace();
    // The race's coins to the score board, and the distance.
    void SubmitScores(int distance);
    // The scene's HUD while the race has one.
    GUILogic* Gui() const;
    void ShowBossStrength();
    // The HUD icon of a pick-up flies from the driver.
    void FlyIcon(void (GUILogic::*show)(float, float));

    void car_In();
    void car_Out();
    void car_OnDie();
    void player_OnDie();
    engine::Routine EndEvents();
    engine::Routine RestartAfterDeath();

    int collectedCoins_ = 0;
    int _enemmyKilledCoins = 0;
    int distanceCoins_ = 0;
    int allCoins_ = 0;
    Settlement settlement_;
    int kills_ = 0;
    // To the driver's and the car's events while the controller is active.
    std::vector<engine::Subscription> subscriptions_;
    bool switchedOn_ = false;
    // Hidden while he rides, shown on foot.
    engine::Ref<Shadow> driverShadow_;
    // The race ended because the track did (its end, or a fall off it), not at anybody's hands:
    // that end is no death for the statistics and the deaths achievement.
    bool leftTheLevel_ = false;
    engine::Ref<BossController> boss_;
};
