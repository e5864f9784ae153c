#include "combat/object_actor.h"

#include "combat/car_part.h"
#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "combat/world_race.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/game_node_object.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "progress/saturating.h"

namespace {

const engine::MessageId kDeathMessage{"Death"};

}  // namespace

void ObjectActor::AddDamage(const DamageInfo& value) {
    if (immortal) return;
    Health -= value.dmg;
    if (Health <= 0) Break();
}

void ObjectActor::AddForce() {
    if (ExplosionForce == 0 || ExplosionRadius <= 0) return;
    ExplosionPush(transform().position().xy(), ExplosionRadius, ExplosionForce, hitColliders_, {"Object", "CarMain"});
}

float ObjectActor::DrawnScale() const {
    // The look is the obstacle's own drawing or one hung on it.
    const auto* look = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    return look ? look->transform().lossyScale().x : transform().lossyScale().x;
}

void ObjectActor::Break() {
    // A rocket and a ram in one step must not count one obstacle twice.
    if (!gameObject().activeInHierarchy()) return;
    auto& statistics = Progress::statistics();
    saturating::AddTo(statistics.obstaclesDestroyed, 1);
    GameCenter::Instance().CheckDestroyer(statistics.obstaclesDestroyed);
    const engine::Vec3 at = transform().position();
    PoolScrapsDynamic::SpawnScrapsWithForce(at, scraps, DrawnScale());
    if (_Particles != PoolParticles::none) Pool::Animate(_Particles, at);
    Audio::PlayAction(onDestroySound);
    AddForce();
    gameObject().SetActive(false);
}

void ObjectActor::SetUp(const GameNode::ObjectNode& node) {
    immortal = node.immortal;
    Health = node.health;
    Damage = static_cast<int>(node.damage);
    ExplosionForce = node.explosionForce;
    ExplosionRadius = node.explosionRadius;
    onDestroySound = node.destroySound;
    _Particles = node.particle;
    scraps = node.scraps;
}

void ObjectActor::ExportTo(GameNode::ObjectNode& node) const {
    node.scraps = scraps;
    node.immortal = immortal;
    node.health = Health;
    node.damage = static_cast<float>(Damage);
    node.explosionForce = ExplosionForce;
    node.explosionRadius = ExplosionRadius;
    node.destroySound = onDestroySound;
    node.particle = _Particles;
}

void ObjectActor::OnEnable() {
    reviveRace_ = IWorldRace::current();
    if (reviveRace_) revive_ = reviveRace_->ReviveEvent().Subscribe([this] { Break(); });
}

void ObjectActor::OnDisable() {
    // Harmless when the race ended before its obstacles.
    revive_.End();
    reviveRace_ = nullptr;
}

void ObjectActor::Update() {
    if (DestroyObj) {
        DestroyObj = false;
        Break();
    }
    if (Active) {
        Active = false;
        gameObject().SetActive(true);
    }
}

void ObjectActor::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::GameObject* other = collision.gameObject()) Touch(*other);
}

void ObjectActor::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other.gameObject()); }

void ObjectActor::OnMessage(engine::MessageId id, const engine::MessageArg& arg) {
    if (id == kAddDamageMessage)
        if (const DamageInfo* info = arg.As<DamageInfo>()) AddDamage(*info);
}

void ObjectActor::Touch(engine::GameObject& other) {
    if (immortal || !gameObject().activeInHierarchy()) return;
    const bool driver = other.CompareTag("Player");
    if (!driver && !IsCarPart(other)) return;
    Break();
    if (driver && ExplosionForce > 0) {
        other.SendMessageUpwards(kDeathMessage);
    } else {
        const float wound = -static_cast<float>(Damage);
        other.SendMessageUpwards(kWoundMessage, engine::MessageArg::Of(wound));
    }
}
