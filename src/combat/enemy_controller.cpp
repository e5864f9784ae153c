#include "combat/enemy_controller.h"

#include "combat/car_part.h"
#include "combat/enemy_race.h"
#include "combat/shared/pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "level/level_generator.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "ui/bar.h"
#include "vehicle/boosters_manager.h"

#include <algorithm>
#include <vector>

namespace {

const engine::MessageId kAddDamage{"AddDamage"};
const engine::MessageId kDeath{"Death"};
const engine::MessageId kWound{"Wound"};
const engine::MessageId kBossCollision{"BossCollision"};
constexpr engine::Color kHealthBarColor{1, 0, 0, 1};

}  // namespace

void EnemyController::Awake() { body_ = gameObject().GetComponent<engine::Rigidbody2D>(); }

void EnemyController::SetMultipliers(float health, float damage) {
    HealthMultiplier = health;
    DamageMultiplier = damage;
}

void EnemyController::OnEnable() {
    appliedHealth_ = HealthMultiplier != 0 ? HealthMultiplier : 1;
    appliedDamage_ = DamageMultiplier != 0 ? DamageMultiplier : 1;
    maxHealth *= appliedHealth_;
    Damage *= appliedDamage_;
    applied_ = true;
    Health = maxHealth;
    caught_ = false;
    dead_ = false;
    ShowHealth();
    if (Type == enemyType::bossEnemy) LevelGenerator::SetLoopPattern(true);
}

void EnemyController::OnDisable() {
    if (applied_) {
        maxHealth /= appliedHealth_;
        Damage /= appliedDamage_;
        applied_ = false;
    }
    if (Type == enemyType::bossEnemy) LevelGenerator::SetLoopPattern(false);
}

void EnemyController::Move() {
    if (!body_) return;
    if (Type != enemyType::bossEnemy) {
        body_->SetVelocity({Speed, body_->velocity().y});
        return;
    }
    engine::GameObject* target = Target.Get();
    if (!target) return;
    const float targetX = target->transform().position().x;
    if (!caught_) {
        if (transform().position().x - targetX > kBossCatchDistance) return;
        caught_ = true;
        lastTargetX_ = targetX;
    }
    transform().Translate({kBossFollowShare * (targetX - lastTargetX_), 0, 0});
    lastTargetX_ = targetX;
}

void EnemyController::AddDamage(const DamageInfo& info) {
    if (!gameObject().activeInHierarchy()) return;
    Health -= info.dmg;
    ShowHealth();
    if (Health > 0) return;
    auto& statistics = Progress::statistics();
    if (info._type == DamageInfo::Type::rocket) {
        saturating::AddTo(statistics.rocketsKill, 1);
        GameCenter::Instance().CheckGunner(statistics.rocketsKill);
    } else {
        saturating::AddTo(statistics.gunKills, 1);
        GameCenter::Instance().CheckExterminator(statistics.gunKills);
    }
    Death();
}

void EnemyController::Death() {
    if (!gameObject().activeInHierarchy() || dead_) return;
    dead_ = true;
    OnDeath.Raise();
    DropHealthBar();
    BoostersManager::instance().CheckNumbers(Type);
    gameObject().SetActive(false);
    if (IEnemyRace* race = IEnemyRace::current()) race->Collect(CollectibleItemType::EnemyCoins, Reward());
    Audio::PlayAction(DestroySound);
    if (Type != enemyType::bossEnemy) return;
    auto& statistics = Progress::statistics();
    statistics.bossesKilled = std::max(statistics.bossesKilled, BossLevel);
    for (int i = 1; i <= statistics.bossesKilled; ++i) GameCenter::Instance().CheckJuggernaut(i);
    Audio::PlayAction(Audio::Action::OnZorKillBoss);
}

void EnemyController::OnMessage(engine::MessageId id, const engine::MessageArg& arg) {
    if (id == kAddDamage) {
        if (const DamageInfo* info = arg.As<DamageInfo>()) AddDamage(*info);
    } else if (id == kDeath) {
        Killed();
    }
}

void EnemyController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::GameObject* other = collision.gameObject()) Touch(*other);
}

void EnemyController::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.gameObject()); }

void EnemyController::Touch(engine::GameObject& other) {
    if (!gameObject().activeInHierarchy() || !(IsCarBody(other) || other.CompareTag("Player"))) return;
    if (Type == enemyType::bossEnemy) {
        engine::GameObject* self = &gameObject();
        other.SendMessageUpwards(kBossCollision, engine::MessageArg::Of(self));
        return;
    }
    const float wound = -Damage;
    other.SendMessageUpwards(kWound, engine::MessageArg::Of(wound));
    Death();
}

Bar* EnemyController::HealthBar() {
    if (Bar* bar = healthBar.Get()) return bar;
    Pool* pool = Pool::current();
    if (!isHealthBar || !pool || !pool->init) return nullptr;
    // The bar rides over the enemy's tallest drawing.
    std::vector<engine::SpriteRenderer*> sprites;
    gameObject().GetComponentsInChildren(sprites);
    engine::GameObject* top = &gameObject();
    float height = 0;
    float best = -1e30f;
    for (engine::SpriteRenderer* sprite : sprites) {
        engine::Bounds2D bounds;
        if (!engine::WorldBounds(*sprite, bounds)) continue;
        const float h = bounds.max.y - bounds.min.y;
        const float score = h + sprite->transform().position().y;
        if (score > best) {
            best = score;
            height = h;
            top = &sprite->gameObject();
        }
    }
    engine::GameObject* shown = Pool::Animate(Pool::Objects::Bar, transform().position());
    Bar* bar = shown ? shown->GetComponent<Bar>() : nullptr;
    if (!bar) return nullptr;
    bar->Color(kHealthBarColor);
    bar->MovePoint = top;
    bar->Distance = {0, height, 0};
    healthBar = bar;
    return bar;
}

void EnemyController::ShowHealth() {
    if (Bar* bar = HealthBar()) bar->Value(maxHealth > 0 ? Health / maxHealth : 0);
}

void EnemyController::DropHealthBar() {
    if (Bar* bar = healthBar.Get()) bar->gameObject().SetActive(false);
    healthBar.Reset();
}
