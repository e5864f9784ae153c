// An enemy's body: health with the pattern's multipliers, contact damage, horizontal motion,
// the reward and the statistics of its death, and a health bar from the effect pool.
#pragma once

#include "audio/audio.h"
#include "combat/damage_info.h"
#include "combat/shared/enemy_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "level/spawned_behaviours.h"

class Bar;

namespace engine {
class Rigidbody2D;
}

class EnemyController : public engine::Component, public ISpawnedEnemy, public IDeathEvents {
public:
    using enemyType = EnemyType;

    // A boss-type enemy waits while it is this far ahead of its target, then is caught.
    static constexpr float kBossCatchDistance = 75;
    // A caught boss-type enemy moves this share of its target's advance, so the player closes in.
    static constexpr float kBossFollowShare = 0.9f;

    enemyType Type = enemyType::none;
    int BossLevel = 0;
    bool isHealthBar = true;
    int Price = 0;
    float maxHealth = 100;
    float Health = 100;
    float HealthMultiplier = 1;
    float Damage = 100;
    float DamageMultiplier = 1;
    // Units per second; negative moves left.
    float Speed = 0;
    Audio::Action DestroySound = Audio::Action::OnDestroyEnemy;
    engine::Event<> OnDeath;
    engine::Ref<engine::GameObject> Target;
    engine::Ref<Bar> healthBar;

    // The kill reward: Price × 1.5, truncated.
    int Reward() const { return static_cast<int>(static_cast<float>(Price) * 1.5f); }

    virtual void AddDamage(const DamageInfo& info);
    // Does nothing for an enemy that is not in play (pooled enemies are all wired to the revive).
    void Death() override;
    virtual void Move();
    // Made on first need; null when there is none or the effect pool is not ready.
    Bar* HealthBar();

    void SetMultipliers(float health, float damage) override;
    void SetTarget(engine::GameObject* target) override { Target = target; }
    engine::Event<>& deathEvent() override { return OnDeath; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Move(); }
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // Answers the plain "Death" message (a ram during the berserker).
    virtual void Killed() { Death(); }
    void ShowHealth();
    void DropHealthBar();
    void Touch(engine::GameObject& other);

    engine::Rigidbody2D* body_ = nullptr;

private:
    // The multipliers in force, undone exactly when the enemy leaves play.
    float appliedHealth_ = 1;
    float appliedDamage_ = 1;
    bool applied_ = false;
    bool caught_ = false;
    bool dead_ = false;
    float lastTargetX_ = 0;
};
