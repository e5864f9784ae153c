// The enemy roster as the race scene's enemy holder makes it: every kind is there, each enemy has
// its reward, body and drawing, its guns fire a registered projectile, vehicles carry pilots whose
// bodies are scrap pieces, and the main boss has its stage parts, shield and poses.
#include "combat/boss_controller.h"
#include "combat/enemy_gun.h"
#include "combat/pilots_script.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "enemy_fixture.h"
#include "engine/animation/animation.h"
#include "engine/render/sprite_renderer.h"

#include <set>
#include <string>

namespace {

TEST_F(EnemyTest, TheRosterCoversEveryKindAndEachEnemyCanFightAndDie) {
    PoolScrapsDynamic::Init(1);
    std::set<EnemyType> kinds;
    for (const std::string& name : EnemyTemplateNames()) {
        SCOPED_TRACE(name);
        engine::GameObject* o = engine().templates().Instantiate(name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), name);
        std::vector<EnemyController*> bodies;
        o->GetComponentsInChildren(bodies, true);
        ASSERT_FALSE(bodies.empty());
        for (const EnemyController* e : bodies) {
            kinds.insert(e->Type);
            EXPECT_GT(e->Price, 0);
            EXPECT_GT(e->maxHealth, 0);
            EXPECT_GT(e->Damage, 0);
            EXPECT_NE(e->DestroySound, Audio::Action::None);
        }
        std::vector<EnemyGun*> guns;
        o->GetComponentsInChildren(guns, true);
        for (const EnemyGun* gun : guns) {
            EXPECT_TRUE(gun->bullet == kLaserTemplate || gun->bullet == kMineTemplate) << gun->bullet;
            EXPECT_TRUE(engine().templates().Has(gun->bullet));
            EXPECT_GT(gun->Radius, 0);
            EXPECT_GT(gun->ForvardAngle, 0);
            EXPECT_GT(gun->BackAngle, 0);
            EXPECT_NE(gun->shootPoint.Get(), nullptr);
        }
        std::vector<engine::SpriteRenderer*> sprites;
        o->GetComponentsInChildren(sprites, true);
        EXPECT_FALSE(sprites.empty());
        for (const engine::SpriteRenderer* sprite : sprites)
            EXPECT_NE(sprite->sprite(), nullptr) << sprite->gameObject().name() << ": the drawing is missing";
        if (const auto* pilots = o->GetComponentInChildren<PilotsScript>(true)) {
            ASSERT_EQ(pilots->gameObject().childCount(), 3u);
            for (const char* n : {"1", "2", "3"}) {
                EXPECT_NE(pilots->gameObject().FindChild(n), nullptr) << n;
                EXPECT_TRUE(PoolScrapsDynamic::instance().scrapDict.contains(std::string("Dead_") + n + "_1")) << n;
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<EnemyType>{EnemyType::staticEnemy, EnemyType::moveEnemy, EnemyType::flyEnemy,
                                          EnemyType::animalEnemy, EnemyType::bossEnemy}));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(EnemyTest, TheMainBossHasAStagePartPerEarlyEncounterAShieldAndAPosePerEncounter) {
    ASSERT_EQ(BossTemplateNames(), std::vector<std::string>{"Dcr_Boss_Main"});
    auto* boss = engine().templates().Instantiate("Dcr_Boss_Main")->GetComponent<BossController>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Type, EnemyType::bossEnemy);
    ASSERT_EQ(boss->Steps.size(), 3u);
    for (const EnemyController* part : boss->Steps) {
        EXPECT_EQ(part->Type, EnemyType::bossEnemy);
        std::vector<EnemyGun*> guns;
        part->gameObject().GetComponentsInChildren(guns, true);
        EXPECT_FALSE(guns.empty());
    }
    EXPECT_NE(boss->Shield.Get(), nullptr);
    ASSERT_NE(boss->skinChanging.Get(), nullptr);
    EXPECT_NE(boss->skinChanging->clip(BossController::kSkinClip), nullptr);
    ASSERT_NE(boss->Anim.Get(), nullptr);
    for (int step = 0; step <= BossController::kLastStep; ++step)
        EXPECT_NE(boss->Anim->clip(BossController::kIdleClipPrefix + std::to_string(step)), nullptr) << step;
}

}  // namespace
