/*
 * Fights the main boss in its four encounters, numbered 0 to 3 by the stored boss level. In the
 * first three, one entry of Steps is active, and destroying it makes the boss fly away and raises
 * the level. In the last, the boss itself takes the damage once its shield is down, and its death
 * ends the game. Boss() sets up each encounter, and the fixture's race collects what the boss
 * reports: coins, ended games and whether a revive is allowed.
 */
#include "combat/boss_controller.h"
#include "combat/enemy_gun.h"
#include "engine/physics/rigidbody_2d.h"
#include "enemy_fixture.h"
#include "progress/progress.h"

namespace {

const engine::MessageId kDeath{"Death"};

class BossTest : public EnemyTest {
protected:
    // The main boss met in an encounter, aimed at a driver at the origin.
    BossController* Boss(int encounter) {
        // Set before the boss is created, because its stage follows from this level.
        Progress::game().bossLevel = encounter;
        driver = engine::GameObject::Create("driver");
        engine().BeginBuild();
        engine::GameObject* go = engine().templates().Instantiate("Dcr_Boss_Main");
        // It stays inactive until the target and the position are set, so that it wakes with both
        // in place.
        go->SetActive(false);
        engine().EndBuild();
        auto* boss = go->GetComponent<BossController>();
        boss->SetTarget(driver);
        go->transform().SetPosition({80, 8});
        go->SetActive(true);
        return boss;
    }
    // Meant for encounters 0 to 2; in the last one no stage part is active.
    EnemyController* Part(BossController* boss) { return boss->Steps[static_cast<std::size_t>(boss->Step)]; }
    void Hit(EnemyController* enemy, float dmg) { enemy->AddDamage({dmg, DamageInfo::Type::rocket}); }

    engine::GameObject* driver = nullptr;
};

TEST_F(BossTest, HoldsFireForFiveSecondsAtTheStartOfAnEncounter) {
    BossController* boss = Boss(1);
    std::vector<EnemyGun*> guns;
    Part(boss)->gameObject().GetComponentsInChildren(guns, true);
    ASSERT_FALSE(guns.empty());
    EXPECT_TRUE(race.mainBoss);
    EXPECT_FALSE(race.canRevive);
    // 4.9 and then 0.2 seconds bracket the five-second mark with a tenth on either side.
    Seconds(4.9);
    for (EnemyGun* gun : guns) EXPECT_FALSE(gun->enabled());
    Seconds(0.2);
    for (EnemyGun* gun : guns) EXPECT_TRUE(gun->enabled());
}

TEST_F(BossTest, StaysSixtyFiveUnitsAheadOfTheDriver) {
    BossController* boss = Boss(0);
    // Whatever pushes its body.
    boss->gameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({-40, 0});
    // The last step goes back from 400 to 390, so the boss must follow in both directions: 465,
    // then 455.
    for (float x : {10.0f, 35.0f, 400.0f, 390.0f}) {
        driver->transform().SetPosition({x, 0});
        Frames(3);
        EXPECT_FLOAT_EQ(boss->transform().position().x, x + 65) << x;
        EXPECT_FLOAT_EQ(boss->transform().position().y, 8) << x;
    }
}

TEST_F(BossTest, EarlyEncountersEndOnlyWithTheStagePartAndRaiseTheBossLevel) {
    for (int encounter = 0; encounter < 3; ++encounter) {
        BossController* boss = Boss(encounter);
        ASSERT_EQ(boss->Step, encounter);
        for (std::size_t i = 0; i < boss->Steps.size(); ++i)
            EXPECT_EQ(boss->Steps[i]->gameObject().activeSelf(), static_cast<int>(i) == encounter) << encounter;
        // Damage to the body must not count here, however large; only the stage part can end the
        // encounter.
        Hit(boss, 1e6f);
        EXPECT_FLOAT_EQ(boss->Health, boss->maxHealth) << encounter;
        EXPECT_TRUE(boss->gameObject().activeSelf()) << encounter;

        Hit(Part(boss), 1e6f);
        EXPECT_TRUE(boss->isLeaving) << encounter;
        EXPECT_EQ(Progress::game().bossLevel, encounter + 1);
        EXPECT_TRUE(race.canRevive);
        EXPECT_FALSE(race.mainBoss);
        const float y = boss->transform().position().y;
        Seconds(1);
        EXPECT_GT(boss->transform().position().y, y + 10) << "flies away";
        // By now 2.2 seconds have passed since the part was destroyed, and the boss must have
        // switched itself off.
        Seconds(1.2);
        EXPECT_FALSE(boss->gameObject().activeSelf()) << encounter;
        EXPECT_EQ(race.gamesEnded, 0);
        // The old boss has to be gone before the next round creates another one in the same world.
        engine::Destroy(&boss->gameObject());
        Frames(1);
    }
    EXPECT_EQ(Progress::game().bossLevel, 3);
}

TEST_F(BossTest, LastEncounterIsFoughtWhenTheShieldIsDownAndWinsTheCampaign) {
    BossController* boss = Boss(3);
    for (EnemyController* part : boss->Steps) EXPECT_FALSE(part->gameObject().activeSelf());
    boss->Shield->SetActive(true);
    Hit(boss, 100);
    EXPECT_FLOAT_EQ(boss->Health, boss->maxHealth);
    boss->Shield->SetActive(false);
    Hit(boss, 100);
    EXPECT_FLOAT_EQ(boss->Health, boss->maxHealth - 100);
    int ownDeaths = 0;
    boss->OnDeath.Add([&] { ++ownDeaths; });
    // Health is already 100 below the maximum, so this hit is more than enough; the death must
    // still be reported once.
    Hit(boss, boss->maxHealth);
    EXPECT_FALSE(boss->gameObject().activeSelf());
    EXPECT_EQ(ownDeaths, 1);
    EXPECT_EQ(race.gamesEnded, 1);
    EXPECT_EQ(race.enemyCoins, 750);
    // The level stays at 3, as no encounter follows the last.
    EXPECT_EQ(Progress::game().bossLevel, 3);
    EXPECT_TRUE(race.canRevive);
}

// A ram during the berserker sends "Death"; a revive runs the death the spawner wired to it.
// Either ends the encounter as destroying its stage part does, and the last one as the boss's death.
TEST_F(BossTest, APlainDeathDefeatsTheBossInItsCurrentEncounter) {
    struct Case {
        const char* how;
        int encounter;
        bool leaves;
        int bossLevel, bossesKilled, gamesEnded, coins;
    };
    const Case cases[] = {
        {"ram", 1, true, 2, 2, 0, 225},   // the second stage part's reward
        {"revive", 1, true, 2, 2, 0, 225},
        {"ram", 3, false, 3, 4, 1, 750},  // the boss's own
        {"revive", 3, false, 3, 4, 1, 750},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the counters start from zero each time. The boss level
        // needs no reset, as Boss() sets it.
        Progress::statistics().bossesKilled = 0;
        race.gamesEnded = race.enemyCoins = 0;
        BossController* boss = Boss(c.encounter);
        const std::string how = c.how;
        if (how == "ram") {
            boss->gameObject().SendMessage(kDeath);
        } else {
            // The cast calls Death through the spawner's interface, the path a revive takes, while
            // the ram goes through a message.
            static_cast<ISpawnedEnemy&>(*boss).Death();
        }
        SCOPED_TRACE(how + " in encounter " + std::to_string(c.encounter));
        EXPECT_EQ(boss->isLeaving, c.leaves);
        EXPECT_EQ(Progress::game().bossLevel, c.bossLevel);
        EXPECT_EQ(Progress::statistics().bossesKilled, c.bossesKilled);
        EXPECT_EQ(race.gamesEnded, c.gamesEnded);
        EXPECT_EQ(race.enemyCoins, c.coins);
        EXPECT_TRUE(race.canRevive);
        EXPECT_FALSE(race.mainBoss);
        engine::Destroy(&boss->gameObject());
        Frames(1);
    }
}

}  // namespace
