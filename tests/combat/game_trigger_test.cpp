#include "combat/game_trigger.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

class TriggerTest : public WorldTest {
protected:
    engine::GameObject* Car(engine::Vec2 at, float rotation) {
        auto* car = engine::GameObject::Create("Car_0");
        car->SetTag("CarMain");
        car->transform().SetPosition({at.x, at.y});
        car->transform().SetRotation(rotation);
        race.car = car;
        return car;
    }
};

TEST_F(TriggerTest, ReviveZonesOpenAndCloseTheReviveWindowForTheCarAndTheDriverOnly) {
    struct Case {
        const char* zone;
        const char* tag;
        std::vector<bool> calls;
    };
    const Case cases[] = {
        {"ReviveOff", "CarMain", {false}},
        {"ReviveOff", "Player", {false}},
        {"ReviveOn", "Player", {true}},
        {"ReviveOn", "Untagged", {}},
        {"CarIn", "Player", {}},
    };
    float x = 0;
    for (const Case& c : cases) {
        Make(c.zone, {x, 0});
        race.canRevive.clear();
        Toucher({x, 1}, c.tag);
        Frames(2);
        EXPECT_EQ(race.canRevive, c.calls) << c.zone << " " << c.tag;
        x += 20;
    }
}

TEST_F(TriggerTest, CarSpawnParksTheLiveCarAtTheZoneTaggedForTheDriverToGetIn) {
    engine::GameObject* car = Car({-40, 7}, 35);
    engine::GameObject* zone = Make("CarSpawn", {120, 4});
    auto* trigger = zone->GetComponent<GameTrigger>();
    Frames(2);
    EXPECT_EQ(zone->tag(), "CarIn");
    EXPECT_EQ(car->transform().position(), engine::Vec3(120, 4, 0));
    EXPECT_EQ(car->transform().rotation(), 0);
    EXPECT_EQ(trigger->car.Get(), car);
    EXPECT_EQ(race.canRevive, std::vector<bool>{true});

    // Passing the zone afterwards does not park the car again.
    car->transform().SetPosition({200, 0, 0});
    Toucher({120, 1}, "Player");
    Frames(2);
    EXPECT_EQ(car->transform().position().x, 200);
    EXPECT_EQ(race.canRevive, std::vector<bool>{true});
}

TEST_F(TriggerTest, CarSpawnReachedAfterTheCarDiedStaysUntaggedAndLeavesTheWreck) {
    engine::GameObject* car = Car({-40, 7}, 35);
    race.carDead = true;
    engine::GameObject* zone = Make("CarSpawn", {120, 4});
    zone->SetTag("CarIn");
    Frames(2);
    EXPECT_EQ(zone->tag(), "Untagged");
    EXPECT_EQ(car->transform().position(), engine::Vec3(-40, 7, 0));
    EXPECT_EQ(race.canRevive, std::vector<bool>{true});
}

}  // namespace
