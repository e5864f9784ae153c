// What the player pays for on the car: the bought upgrade levels taken up at the race start, the
// berserker's magnet, a boss's contact, the revive, and the beast's, turret's and highlight's
// reactions.
#include "car_fixture.h"

#include "combat/shared/item_base.h"
#include "combat/shared/pool.h"
#include "combat/shared/rockets_pool.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "progress/car_data.h"
#include "progress/config.h"
#include "progress/progress.h"
#include "vehicle/jump_effect.h"
#include "vehicle/raptor.h"
#include "vehicle/turel_script.h"

#include <string>

namespace {

constexpr int kBeast = 4;

float RocketDamage(const CarController& car) {
    for (const RocketsPool::Item& item : RocketsPool::instance().Items)
        if (item.ItemName == car.gameObject().name())
            return item.Storage.empty() ? item.Damage : item.Storage.front()->Damage();
    return -1;
}

// Takes "BossCollision" and "Death" as a boss does.
class BossStandIn : public engine::Component {
public:
    void OnMessage(engine::MessageId id, const engine::MessageArg&) override {
        if (id == engine::MessageId("Death")) ++deaths;
    }
    int deaths = 0;
};

class DriverStandIn : public engine::Component {
public:
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override {
        if (id != engine::MessageId("BossCollision")) return;
        if (engine::GameObject* const* boss = arg.As<engine::GameObject*>()) bosses.push_back(*boss);
    }
    std::vector<engine::GameObject*> bosses;
};

}  // namespace

// Each level reads its own entry of the vehicle's tuning curve; level 0 keeps the start values.
TEST_F(CarTest, BoughtUpgradesAreOnTheCarAtTheRaceStart) {
    for (int vehicle : {0, kBeast}) {
        const CarData curves = Config::Load<CarData>("CarSettings_" + std::to_string(vehicle));
        CarController* plain = MakeCar(vehicle);
        const float baseHealth = plain->HealthModule()._Barrel().MaxValue;
        const float basePause = plain->WeaponModule().PauseTime;
        const float baseRam = plain->RamCoefficient;
        const float baseDamage = RocketDamage(*plain);
        engine::Destroy(&plain->gameObject());
        Frames(1);
        for (int level : {0, 1, 3, 5}) {
            SCOPED_TRACE("vehicle " + std::to_string(vehicle) + " level " + std::to_string(level));
            Progress::CarUpgrades& bought = Progress::GetCar(vehicle);
            bought.armorActLev = bought.rechargerActLev = bought.ramActLev = bought.launcherActLev = level;
            CarController* car = MakeCar(vehicle);
            const auto entry = [&](const auto& curve, float base) {
                return level > 0 ? curve[static_cast<std::size_t>(level - 1)] : base;
            };
            const Barrel& health = car->HealthModule()._Barrel();
            EXPECT_FLOAT_EQ(health.MaxValue, entry(curves.Health, baseHealth)) << "armour";
            EXPECT_FLOAT_EQ(health.Value(), health.MaxValue) << "armour starts the race full";
            EXPECT_FLOAT_EQ(car->WeaponModule().PauseTime, entry(curves.Reloader, basePause)) << "recharger";
            EXPECT_FLOAT_EQ(car->WeaponModule()._Barrel().RestoreTime, entry(curves.Reloader, basePause)) << "recharger";
            EXPECT_FLOAT_EQ(car->RamCoefficient, entry(curves.Ram, baseRam)) << "ram";
            EXPECT_FLOAT_EQ(RocketDamage(*car), entry(curves.Launcher, baseDamage)) << "launcher";
            engine::Destroy(&car->gameObject());
            Frames(1);
        }
        Progress::GetCar(vehicle) = {};
    }
}

TEST_F(CarTest, ABossThatTouchesTheCarKillsItUnlessTheBerserkerRuns) {
    struct Case {
        const char* name;
        bool berserker;
        bool carDies;
        int bossDeaths;
    };
    for (const Case& c : {Case{"plain", false, true, 0}, Case{"berserker", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        CarController* car = MakeCar(0);
        car->Enabled(true);
        auto* driver = car->Player()->AddComponent<DriverStandIn>();
        auto* boss = engine::GameObject::Create("boss")->AddComponent<BossStandIn>();
        int died = 0;
        car->OnDie.Add([&] { ++died; });
        if (c.berserker) car->HealthModule().moduleEnabled(false);
        car->gameObject().SendMessageUpwards(engine::MessageId("BossCollision"), engine::MessageArg::Of(&boss->gameObject()));
        EXPECT_EQ(died, c.carDies ? 1 : 0);
        EXPECT_EQ(car->gameObject().activeSelf(), !c.carDies);
        EXPECT_EQ(boss->deaths, c.bossDeaths);
        const std::vector<engine::GameObject*> told =
            c.carDies ? std::vector<engine::GameObject*>{&boss->gameObject()} : std::vector<engine::GameObject*>{};
        EXPECT_EQ(driver->bosses, told) << "the driver is told only when the car dies";
        engine::Destroy(&car->gameObject());
        engine::Destroy(&boss->gameObject());
        Frames(1);
    }
}

// Each berserker frame pulls the pick-ups within 30 toward the car by frame time × 60 / distance.
TEST_F(CarTest, TheMagnetPullsNearPickUpsOnly) {
    Ground({{-50, 0}, {200, 0}});
    CarController* car = MakeCar(0);
    const engine::Vec2 at = car->transform().position().xy();
    const auto pickUp = [&](engine::Vec2 offset, const char* layer) {
        auto* go = engine::GameObject::Create("pick-up");
        go->SetLayer(engine::Physics2D::NameToLayer(layer));
        go->transform().SetPosition({at + offset, 0});
        auto* zone = go->AddComponent<engine::CircleCollider2D>();
        zone->SetRadius(0.5f);
        zone->SetTrigger(true);
        return go;
    };
    engine::GameObject* near = pickUp({20, 0}, "Collectible");
    engine::GameObject* far = pickUp({40, 0}, "Collectible");
    engine::GameObject* other = pickUp({10, 0}, "Object");
    Frames(1);
    car->BerserkerCharge = 1;
    car->Berserker();
    // d × (frame time × 60 / d): one unit a frame, from the berserker's first frame on.
    EXPECT_NEAR(near->transform().position().x - at.x, 19, 1e-3f);
    Frames(1);
    EXPECT_NEAR(near->transform().position().x - at.x, 18, 0.05f);
    for (int i = 0; i < 30; ++i) Frames(1);
    EXPECT_NEAR(engine::Vec2::Distance(near->transform().position().xy(), car->transform().position().xy()), 0, 0.5f)
        << "it reaches the car";
    EXPECT_FLOAT_EQ(far->transform().position().x, at.x + 40);
    EXPECT_FLOAT_EQ(other->transform().position().x, at.x + 10) << "only the pick-up layer";
}

TEST_F(CarTest, ReviveBringsTheWreckBackWholeButStill) {
    for (int vehicle : {0, kBeast}) {
        SCOPED_TRACE(vehicle);
        CarController* car = MakeCar(vehicle);
        car->RamCoefficient = 0;
        car->Enabled(true);
        Frames(1);
        car->Wound(-car->HealthModule()._Barrel().MaxValue);
        ASSERT_FALSE(car->gameObject().activeSelf());
        engine::GameObject* beast = car->raptor ? &car->raptor->gameObject() : nullptr;
        EXPECT_EQ(beast != nullptr, vehicle == kBeast);
        if (beast) beast->transform().SetLocalRotation(25);

        car->Revive();
        EXPECT_TRUE(car->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(Health(car), car->HealthModule()._Barrel().MaxValue);
        EXPECT_FALSE(car->Enabled()) << "the driver enables it when he gets in";
        if (engine::GameObject* dent = car->gameObject().FindChild("Hull/DentBig")) {
            EXPECT_FALSE(dent->activeSelf());
        }
        if (beast) {
            EXPECT_FLOAT_EQ(beast->transform().localRotation(), 0);
        }
        engine::Destroy(&car->gameObject());
        Frames(1);
    }
}

TEST_F(CarTest, TheBeastRunsJumpsAndLandsWithTheCar) {
    Ground({{-50, 0}, {400, 0}});
    CarController* car = MakeCar(kBeast);
    Raptor* beast = car->raptor.Get();
    ASSERT_NE(beast, nullptr);
    engine::Animator* animator = beast->animator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(car->Body()->freezeRotation()) << "the beast keeps its hull upright";
    if (auto* riderBody = car->Player()->GetComponent<engine::Rigidbody2D>()) {
        EXPECT_TRUE(riderBody->freezeRotation());
    }
    EXPECT_TRUE(animator->GetBool("Landed"));

    car->Enabled(true);
    Seconds(2);
    EXPECT_NEAR(animator->GetFloat("Speed"), std::fabs(car->Body()->velocity().x), 1e-3f);
    EXPECT_GT(animator->GetFloat("Speed"), 1);
    car->Jump(true);
    EXPECT_FALSE(animator->GetBool("Landed"));
    Frames(3);
    EXPECT_GT(animator->GetFloat("VelocityY"), 0);
    EXPECT_TRUE(car->Body()->freezeRotation()) << "a jump leaves the beast's rotation alone";
    for (int frame = 0; frame < 300 && car->isFalling; ++frame) Frames(1);
    EXPECT_FALSE(car->isFalling);
    EXPECT_TRUE(animator->GetBool("Landed"));
    EXPECT_TRUE(car->Body()->freezeRotation());
}

TEST_F(CarTest, TheTurretIsTheMuzzleAndKicksBackOnEveryShot) {
    Pool::Init();
    for (int vehicle = 0; vehicle < kVehicleCount; ++vehicle) {
        SCOPED_TRACE(vehicle);
        CarController* car = MakeCar(vehicle);
        engine::GameObject* turret = car->gameObject().FindChild("Turret");
        ASSERT_NE(turret, nullptr);
        auto* script = turret->GetComponent<TurelScript>();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(car->ShootPoint.Get(), script->ShootPoint.Get());
        auto* recoil = turret->GetComponent<engine::Animation>();
        EXPECT_FALSE(recoil->isPlaying());
        car->Enabled(true);
        car->Fire();
        EXPECT_TRUE(recoil->IsPlaying(TurelScript::kRecoilClip));
        engine::Destroy(&car->gameObject());
        Frames(1);
    }
}

TEST_F(CarTest, TheHighlightTurnsDeepBlueInTheAirAndCyanBackOnTheGround) {
    Ground({{-50, 0}, {400, 0}});
    CarController* car = MakeCar(0);
    auto* effect = car->gameObject().GetComponent<JumpEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_FALSE(effect->Sprites.empty());
    engine::SpriteRenderer* highlight = effect->Sprites.front().Get();
    const engine::Color grounded{96 / 255.0f, 1, 1, 1};
    const auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 2 / 255.0f && std::fabs(a.g - b.g) < 2 / 255.0f && std::fabs(a.b - b.b) < 2 / 255.0f;
    };
    car->Enabled(true);
    Seconds(4);
    EXPECT_TRUE(near(highlight->color(), grounded));
    car->Jump(true);
    Frames(6);
    EXPECT_FALSE(near(highlight->color(), grounded)) << "it starts to turn at once";
    EXPECT_LT(highlight->color().r, 96 / 255.0f);
    for (int frame = 0; frame < 300 && car->isFalling; ++frame) Frames(1);
    const engine::Color landed = highlight->color();
    EXPECT_LT(landed.g, 1) << "it was on its way to deep blue";
    Seconds(4);
    EXPECT_TRUE(near(highlight->color(), grounded)) << "all the way back, not stuck a few steps short";
}
