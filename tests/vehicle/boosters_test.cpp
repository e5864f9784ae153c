#include "car_fixture.h"

#include "combat/shared/pool.h"
#include "engine/physics/box_collider_2d.h"
#include "game/flow/game.h"
#include "vehicle/berserker_effect.h"
#include "vehicle/boosters_manager.h"

#include <string_view>

TEST_F(CarTest, TheKillAfterTheThresholdDropsABooster) {
    Pool::Init();
    CarController* car = MakeCar(0);
    Game::SetRaceCar(car, nullptr);
    BoostersManager& boosters = BoostersManager::instance();
    boosters.FlyEnemies = 0;
    for (int kill = 1; kill <= 20; ++kill) boosters.CheckNumbers(EnemyType::flyEnemy);
    EXPECT_EQ(boosters.FlyEnemies, 20);

    car->TripleRockets();
    boosters.CheckNumbers(EnemyType::flyEnemy);
    EXPECT_EQ(boosters.FlyEnemies, 20) << "nothing drops during triple rockets";
    boosters.StaticEnemies = boosters.MaxStaticEnemies;
    boosters.CheckNumbers(EnemyType::staticEnemy);
    EXPECT_EQ(boosters.StaticEnemies, 0) << "the refill always drops";

    Seconds(16);
    boosters.CheckNumbers(EnemyType::flyEnemy);
    EXPECT_EQ(boosters.FlyEnemies, 0);
    boosters.CheckNumbers(EnemyType::flyEnemy);
    EXPECT_EQ(boosters.FlyEnemies, 1);
    Game::SetRaceCar(nullptr, nullptr);
}

TEST_F(CarTest, AuraFadesInHoldsAndFadesOut) {
    auto* go = engine::GameObject::Create("aura");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 0.4f, 0.2f, 1});
    auto* aura = go->AddComponent<BerserkerEffect>();
    aura->EffectSprites.emplace_back(sprite);
    aura->Effect(3);
    Frames(1);
    EXPECT_LT(sprite->color().a, 0.2f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    Seconds(1.9);
    EXPECT_FLOAT_EQ(sprite->color().a, 1) << "held until 2.5 s";
    Seconds(0.3);
    EXPECT_LT(sprite->color().a, 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(sprite->color().a, 0);
}

TEST_F(CarTest, TheAuraSweepsAwayWhatIsOnTheObjectLayerOnly) {
    auto* aura = engine::GameObject::Create("aura")->AddComponent<BerserkerEffect>();
    for (const char* layer : {"Object", "Enemy", "Ground", "Default"}) {
        auto* touched = engine::GameObject::Create(layer);
        touched->SetLayer(engine::Physics2D::NameToLayer(layer));
        auto* shape = touched->AddComponent<engine::BoxCollider2D>();
        aura->OnTriggerEnter2D(*shape);
        EXPECT_EQ(touched->activeSelf(), std::string_view(layer) != "Object") << layer;
    }
}
