#include "enemy_fixture.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_types.h"
#include "progress/progress.h"
#include "vehicle/boosters_manager.h"

namespace {

const engine::MessageId kBossCollision{"BossCollision"};

class BossCollisionReceiver : public engine::Component {
public:
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override {
        if (id == kBossCollision)
            if (engine::GameObject* const* boss = arg.As<engine::GameObject*>()) bosses.push_back(*boss);
    }
    std::vector<engine::GameObject*> bosses;
};

TEST_F(EnemyTest, ReusedEnemyStartsFreshWithItsPatternMultipliers) {
    EnemyController* enemy = Enemy(EnemyType::moveEnemy, 50);
    enemy->SetMultipliers(2, 3);
    for (int use = 0; use < 3; ++use) {
        enemy->gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(enemy->Health, 100) << use;
        EXPECT_FLOAT_EQ(enemy->maxHealth, 100) << use;
        EXPECT_FLOAT_EQ(enemy->Damage, 30) << use;
        enemy->AddDamage({40, DamageInfo::Type::bullet});
        enemy->gameObject().SetActive(false);
        EXPECT_FLOAT_EQ(enemy->maxHealth, 50) << use;
        EXPECT_FLOAT_EQ(enemy->Damage, 10) << use;
    }
}

TEST_F(EnemyTest, KillsAreCountedByWhatDealtTheLastDamageAndAlwaysPaid) {
    struct Case {
        const char* how;
        int rocketsKill, gunKills;
        const char* achievement;  // unlocked by this kill
    };
    for (const Case& c : {Case{"rocket", 50, 4, "ach_gunner_1"}, Case{"bullet", 49, 5, "ach_exterminator_1"},
                          Case{"revive", 49, 4, nullptr}}) {
        auto& statistics = Progress::statistics();
        statistics.rocketsKill = 49;
        statistics.gunKills = 4;
        LocalGameService fresh;
        GameService::Replace(&fresh);
        race.enemyCoins = 0;
        EnemyController* enemy = Enemy(EnemyType::staticEnemy, 50, 11);
        enemy->gameObject().SetActive(true);
        const std::string how = c.how;
        if (how == "revive") {
            enemy->Death();
        } else {
            const auto type = how == "rocket" ? DamageInfo::Type::rocket : DamageInfo::Type::bullet;
            enemy->AddDamage({30, type});
            EXPECT_TRUE(enemy->gameObject().activeSelf()) << how;
            enemy->AddDamage({20, type});
        }
        EXPECT_FALSE(enemy->gameObject().activeSelf()) << how;
        EXPECT_EQ(statistics.rocketsKill, c.rocketsKill) << how;
        EXPECT_EQ(statistics.gunKills, c.gunKills) << how;
        EXPECT_EQ(fresh.unlockedCount(), c.achievement ? 1u : 0u) << how;
        if (c.achievement) {
            EXPECT_TRUE(fresh.IsUnlocked(c.achievement)) << how;
        }
        EXPECT_EQ(race.enemyCoins, 16) << how;  // 11 × 1.5, truncated
        enemy->Death();
        EXPECT_EQ(race.enemyCoins, 16) << how << ": a dead enemy pays once";
    }
    GameService::Replace(&service);
}

TEST_F(EnemyTest, EnemiesOutOfPlayIgnoreTheReviveAndDamage) {
    EnemyController* pooled = Enemy(EnemyType::moveEnemy);
    pooled->Death();
    pooled->AddDamage({100, DamageInfo::Type::rocket});
    EXPECT_EQ(race.enemyCoins, 0);
    EXPECT_EQ(Progress::statistics().rocketsKill, 0);
}

TEST_F(EnemyTest, BoostersCountKillsOfTheirKind) {
    auto* boosters = engine::GameObject::Create("boosters")->AddComponent<BoostersManager>();
    boosters->StaticEnemies = boosters->MovingEnemies = boosters->FlyEnemies = 0;
    struct Case {
        EnemyType type;
        int statics, moving, flying;
    };
    for (const Case& c : {Case{EnemyType::staticEnemy, 1, 0, 0}, Case{EnemyType::moveEnemy, 1, 1, 0},
                          Case{EnemyType::flyEnemy, 1, 1, 1}, Case{EnemyType::animalEnemy, 1, 1, 1},
                          Case{EnemyType::bossEnemy, 1, 1, 1}}) {
        EnemyController* enemy = Enemy(c.type);
        enemy->gameObject().SetActive(true);
        enemy->Death();
        EXPECT_EQ(boosters->StaticEnemies, c.statics) << static_cast<int>(c.type);
        EXPECT_EQ(boosters->MovingEnemies, c.moving) << static_cast<int>(c.type);
        EXPECT_EQ(boosters->FlyEnemies, c.flying) << static_cast<int>(c.type);
    }
}

TEST_F(EnemyTest, TheFirstKillOfARaceBringsTheBoosterManagerThatCountsIt) {
    ASSERT_EQ(BoostersManager::current(), nullptr);
    const int before = Progress::game().RuningEnemyesKilled;
    EnemyController* enemy = Enemy(EnemyType::moveEnemy);
    enemy->gameObject().SetActive(true);
    enemy->Death();
    ASSERT_NE(BoostersManager::current(), nullptr);
    EXPECT_EQ(BoostersManager::current()->MovingEnemies, before + 1);
}

TEST_F(EnemyTest, TouchingANormalEnemyWoundsAndKillsItButABossStays) {
    engine::GameObject* car = Car({0, 0});
    auto* bossHits = car->AddComponent<BossCollisionReceiver>();
    engine::Collision2D touch;
    touch.collider = car->GetComponent<engine::Collider2D>();

    EnemyController* walker = Enemy(EnemyType::moveEnemy);
    walker->SetMultipliers(1, 2.5f);
    walker->gameObject().SetActive(true);
    walker->OnCollisionEnter2D(touch);
    EXPECT_EQ(car->GetComponent<DamageReceiver>()->wounds, std::vector<float>{-25});
    EXPECT_FALSE(walker->gameObject().activeSelf());
    EXPECT_EQ(race.enemyCoins, 15);

    EnemyController* boss = Enemy(EnemyType::bossEnemy);
    boss->gameObject().SetActive(true);
    boss->OnCollisionEnter2D(touch);
    EXPECT_EQ(bossHits->bosses, std::vector<engine::GameObject*>{&boss->gameObject()});
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_EQ(car->GetComponent<DamageReceiver>()->wounds.size(), 1u);
}

// The car meets an enemy with its hull or, where the hull rides over a low one, its wheels; the
// driver meets it himself. What only rides along with them is no body on the road.
TEST_F(EnemyTest, OnlyTheCarsHullAndWheelsAndTheDriverRunIntoAnEnemy) {
    struct Case {
        const char* part;
        bool hits;
    };
    const Case cases[] = {
        {"hull", true}, {"wheel", true}, {"driver", true}, {"aura", false}, {"turret", false}, {"driver's gun", false},
    };
    for (const Case& c : cases) {
        engine::GameObject* car = Car({0, 0});
        engine::GameObject* touched = car;
        const std::string_view part = c.part;
        if (part == "wheel") {
            touched = engine::GameObject::Create("Wheel_Front", car);
            touched->AddComponent<engine::Rigidbody2D>();
            touched->AddComponent<engine::CircleCollider2D>();
        } else if (part == "driver" || part == "driver's gun") {
            touched = engine::GameObject::Create("Zor", car);
            touched->SetTag("Player");
            touched->AddComponent<engine::CircleCollider2D>();
            if (part == "driver's gun") {
                touched = engine::GameObject::Create("Gun", touched);
                touched->AddComponent<engine::BoxCollider2D>();
            }
        } else if (part == "aura") {
            touched = engine::GameObject::Create("Dcr_Effect_Berzerk", car);
            touched->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
        } else if (part == "turret") {
            touched = engine::GameObject::Create("Turret", car);
            touched->AddComponent<engine::BoxCollider2D>();
        }
        engine::Collision2D touch;
        touch.collider = touched->GetComponent<engine::Collider2D>();

        EnemyController* critter = Enemy(EnemyType::animalEnemy);
        critter->gameObject().SetActive(true);
        critter->OnCollisionEnter2D(touch);
        EXPECT_EQ(car->GetComponent<DamageReceiver>()->wounds.size(), c.hits ? 1u : 0u) << c.part;
        EXPECT_EQ(critter->gameObject().activeSelf(), !c.hits) << c.part;
        engine::Destroy(car);
        engine::Destroy(&critter->gameObject());
        Frames(1);
    }
}

TEST_F(EnemyTest, BossTypeEnemyWaitsAheadThenFollowsMostOfTheTargetsAdvance) {
    EnemyController* boss = Enemy(EnemyType::bossEnemy);
    auto* body = boss->gameObject().AddComponent<engine::Rigidbody2D>();
    body->SetKinematic(true);
    boss->gameObject().transform().SetPosition({100, 5});
    engine::GameObject* target = engine::GameObject::Create("driver");
    boss->SetTarget(target);
    boss->gameObject().SetActive(true);

    target->transform().SetPosition({20, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(boss->transform().position().x, 100) << "80 ahead: waits";
    target->transform().SetPosition({30, 0});
    Frames(1);
    target->transform().SetPosition({40, 0});
    Frames(1);
    EXPECT_NEAR(boss->transform().position().x, 109, 1e-3f);
    EXPECT_FLOAT_EQ(boss->transform().position().y, 5);
}

}  // namespace
