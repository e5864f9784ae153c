// Four campaign races on a level of test patterns, the autoplay bot at the wheel and fire held
// down: the car kills enemies of every kind, breaks obstacles, picks up coins and a dropped
// booster, and meets the main boss once per race until its death wins the campaign.
#include "campaign_fixture.h"
#include "combat/boss_controller.h"
#include "combat/enemy_controller.h"
#include "combat/shared/item_base.h"
#include "combat/shared/rockets_pool.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "progress/progress.h"
#include "vehicle/car_controller.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

constexpr const char* kEnemies = "Pattern_Test_enemies";
constexpr const char* kObstacles = "Pattern_Test_obstacles";
constexpr const char* kPickUps = "Pattern_Test_pickups";
constexpr float kPatternLength = 200;
// A race gives up on the boss after this long.
constexpr double kRunLimit = 240;
constexpr float kArmour = 2000;
// The camera has framed an arriving boss by then.
constexpr double kFramingTime = 1.5;

// What one race showed.
struct RunRecord {
    int kills = 0;  // rocket and bullet kills in the statistics
    std::set<EnemyType> kindsShot;
    int obstaclesBroken = 0;
    std::set<Audio::Action> materialsBroken;  // by the sound they break with
    bool immortalBroken = false;
    int coins = 0;
    int candies = 0;
    bool boosterTaken = false;
    int encounter = -1;
    bool firedEarly = false;  // its guns were free before the hold was over
    double holdFire = -1;     // seconds from the boss's arrival until its guns may fire, if it stayed that long
    bool alwaysAhead = true;
    double outOfView = 0;  // seconds of the fight, once the camera has had time to frame it, with the boss off screen
    int shieldFrames = 0;
    bool hurtThroughShield = false;
    bool left = false;
    float rise = 0;  // while flying away
    bool carDied = false;
    int bossLevelAfter = -1;
    bool won = false;
};

class CampaignRunTest : public CampaignTest {
protected:
    CampaignRunTest() {
        BuildLevel();
        // A flying kill away from the triple-rocket booster.
        Progress::game().FlyingEnemyesKilled = 20;
        // Each later encounter outlasts a car short of upgrades; this one has them all.
        Progress::CarUpgrades& car = Progress::GetCar(0);
        car.armorActLev = car.launcherActLev = car.rechargerActLev = car.ramActLev = 5;
        Progress::Player().gunActLev = 5;
    }

    void BuildLevel() {
        GameNode::PatternNode enemies = Flat(kEnemies, kPatternLength);
        struct Placed {
            const char* name;
            float height;
        };
        float x = 40;
        for (const Placed& p : {Placed{"Dcr_Senti_01", 0}, Placed{"Dcr_Enemy_01", 0}, Placed{"Dcr_Enemy_02", 6},
                                Placed{"Dcr_Animal_01", 0}, Placed{"Dcr_Senti_02", 0}, Placed{"Dcr_Enemy_03", 0},
                                Placed{"Dcr_Car_01", 0}, Placed{"Dcr_Enemy_Pack", 0}}) {
            enemies.enemies.push_back(Enemy(p.name, {x, p.height}));
            x += 30;
        }
        GameNode::PatternNode obstacles = Flat(kObstacles, 1.5f * kPatternLength);
        x = 30;
        for (std::string_view name : WorldObjectTemplateNames()) {
            if (!name.starts_with("Obj_")) continue;
            obstacles.objects.push_back(ObstacleOnTheRoad(name, x));
            x += 30;
        }
        GameNode::PatternNode pickUps = Flat(kPickUps, kPatternLength);
        x = 30;
        for (const char* name : {"Dcr_Coin_1", "Dcr_Coin_1", "Dcr_Coin_5", "Dcr_Coin_10", "Dcr_Bonus_Candy",
                                 "Dcr_Coin_5", "Dcr_Coin_1", "Dcr_Coin_10"}) {
            pickUps.collectibles.push_back(PickUp(name, {x, 2.5f}));
            if (pickUps.collectibles.back().collectibleType == CollectibleItemType::Coins)
                coinsOnTheRoad += pickUps.collectibles.back().amount;
            x += 15;
        }
        GameNode::PatternNode boss = Flat(std::string(kBossPatternName), kPatternLength);
        boss.enemies.push_back(Enemy("Dcr_Boss_Main", {kPatternLength / 2, kBossHoverHeight}));
        patterns = {enemies, obstacles, pickUps, boss};
        campaign = {kEnemies, kObstacles, kPickUps};
        for (int encounter = 0; encounter <= BossController::kLastStep; ++encounter)
            campaign.emplace_back(kBossPatternName);
    }

    int coinsOnTheRoad = 0;

    // Everything the boss draws lies inside what the race camera shows.
    static bool InView(const BossController& boss) {
        std::vector<engine::SpriteRenderer*> sprites;
        boss.gameObject().GetComponentsInChildren(sprites);
        const engine::Bounds2D view = engine::ViewBounds(*engine::Camera::main());
        for (const engine::SpriteRenderer* sprite : sprites) {
            engine::Bounds2D b;
            if (!sprite->isActiveAndEnabled() || !engine::WorldBounds(*sprite, b)) continue;
            if (b.min.x < view.min.x || b.max.x > view.max.x || b.min.y < view.min.y || b.max.y > view.max.y)
                return false;
        }
        return true;
    }

    template <typename T>
    std::vector<T*> Spawned() const {
        std::vector<T*> found;
        engine::Find("LevelGenerator")->GetComponentsInChildren(found, true);
        return found;
    }

    RunRecord Run() {
        RunRecord record;
        StartRun();
        RaceLogic* race = Race();
        if (!race) return record;
        // Armoured beyond any upgrade: the boss's flow is under test here, not the balance.
        race->car->HealthModule().UpdateModuleValue(kArmour);
        auto& statistics = Progress::statistics();
        const int killsBefore = statistics.rocketsKill + statistics.gunKills;
        const int brokenBefore = statistics.obstaclesDestroyed;

        for (EnemyController* enemy : Spawned<EnemyController>()) {
            if (enemy->Type == EnemyType::bossEnemy) continue;
            enemy->OnDeath.Add([enemy, &record] {
                if (enemy->Health <= 0) record.kindsShot.insert(enemy->Type);
            });
        }
        BossController* boss = Spawned<BossController>().front();
        std::map<ObjectActor*, bool> standing;
        double bossSince = -1;
        float bossHealth = boss->maxHealth;
        float leftFrom = 0;

        for (double t = 0; t < kRunLimit; t += kFrame) {
            race->onFire();
            Frames(1);
            CarController* car = race->car.Get();
            engine::GameObject* driver = race->Driver();
            const float driverX = driver->transform().position().x;
            record.boosterTaken = record.boosterTaken || car->IsTripleRokcets;
            record.carDied = record.carDied || race->carDead;

            for (ObjectActor* actor : Spawned<ObjectActor>()) {
                const bool up = actor->gameObject().activeInHierarchy();
                bool& was = standing[actor];
                // Gone while still ahead of the car: broken, not put back behind it.
                if (was && !up && actor->transform().position().x > driverX - 15) {
                    record.materialsBroken.insert(actor->onDestroySound);
                    record.immortalBroken = record.immortalBroken || actor->immortal;
                }
                was = up;
            }

            if (boss->gameObject().activeInHierarchy()) {
                const bool arriving = bossSince < 0;
                if (arriving) {
                    bossSince = t;
                    record.encounter = boss->Step;
                }
                const double present = t - bossSince;
                if (!boss->holdingFire()) {
                    if (present < BossController::kHoldFire - 0.05) record.firedEarly = true;
                    if (record.holdFire < 0) record.holdFire = present;
                }
                // Placed by the spawner after its own step in the frame it arrives.
                const float ahead = boss->transform().position().x - driverX;
                if (!arriving && !boss->isLeaving && std::abs(ahead - BossController::kAhead) > 1e-3f)
                    record.alwaysAhead = false;
                if (present > kFramingTime && !boss->isLeaving && !InView(*boss)) record.outOfView += kFrame;
                if (boss->Shield && boss->Shield->activeInHierarchy()) {
                    ++record.shieldFrames;
                    if (boss->Health < bossHealth) record.hurtThroughShield = true;
                }
                bossHealth = boss->Health;
                if (boss->isLeaving) {
                    if (!record.left) leftFrom = boss->transform().position().y;
                    record.left = true;
                    record.rise = boss->transform().position().y - leftFrom;
                }
            } else if (bossSince >= 0) {
                break;  // it flew away or died
            }
            if (race->playerDead) break;
        }
        record.kills = statistics.rocketsKill + statistics.gunKills - killsBefore;
        record.obstaclesBroken = statistics.obstaclesDestroyed - brokenBefore;
        record.coins = race->collectedCoins();
        record.candies = race->candyOnLevel;
        record.bossLevelAfter = Progress::game().bossLevel;
        record.won = race->playerDead && Progress::game().tripIsEnded;
        return record;
    }
};

TEST_F(CampaignRunTest, FourRacesFightTheBossToTheEndOfTheCampaign) {
    std::vector<RunRecord> runs;
    for (int race = 0; race < 4; ++race) {
        ASSERT_EQ(Progress::game().bossLevel, race);
        runs.push_back(Run());
        const RunRecord& r = runs.back();
        SCOPED_TRACE("race " + std::to_string(race));
        EXPECT_FALSE(r.carDied);
        EXPECT_GE(r.kills, 3);
        EXPECT_GE(r.obstaclesBroken, 4);
        EXPECT_FALSE(r.immortalBroken);
        EXPECT_EQ(r.coins, coinsOnTheRoad);
        EXPECT_EQ(r.candies, 1);
        EXPECT_EQ(r.encounter, race);
        EXPECT_FALSE(r.firedEarly);
        if (r.holdFire >= 0) {
            EXPECT_NEAR(r.holdFire, BossController::kHoldFire, 0.05);
        }
        EXPECT_TRUE(r.alwaysAhead);
        EXPECT_EQ(r.outOfView, 0) << "the camera keeps the boss on screen";
        EXPECT_EQ(r.left, race < 3);
        if (r.left) {
            EXPECT_GT(r.rise, 0.9f * BossController::kRise * BossController::kLeaveTime);
        }
        EXPECT_EQ(r.bossLevelAfter, std::min(race + 1, 3));
        EXPECT_EQ(r.won, race == 3);
        if (race == 3) {
            EXPECT_GT(r.shieldFrames, 0);
            EXPECT_FALSE(r.hurtThroughShield);
        }
    }
    EXPECT_TRUE(runs[0].boosterTaken);
    std::set<EnemyType> kinds;
    std::set<Audio::Action> materials;
    for (const RunRecord& r : runs) {
        kinds.insert(r.kindsShot.begin(), r.kindsShot.end());
        materials.insert(r.materialsBroken.begin(), r.materialsBroken.end());
    }
    EXPECT_EQ(kinds, (std::set<EnemyType>{EnemyType::staticEnemy, EnemyType::moveEnemy, EnemyType::flyEnemy,
                                          EnemyType::animalEnemy}));
    using A = Audio::Action;
    EXPECT_EQ(materials, (std::set<Audio::Action>{A::OnDestroyWood, A::OnDestroyMetal, A::OnDestroyGlass,
                                                  A::OnDestroyGarbage, A::OnDestroyWall}));
}

}  // namespace
