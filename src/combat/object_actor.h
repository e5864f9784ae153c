// A destructible obstacle of the level: takes rocket and bullet damage, breaks when the car or
// the driver runs into it and hurts whoever did, throws scrap, shows its effect, plays its sound
// and pushes what stands near. Standing obstacles break when the race revives the driver.
#pragma once

#include "audio/audio.h"
#include "combat/damage_info.h"
#include "combat/projectile_hits.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "level/authored_behaviours.h"
#include "level/pool_particles.h"
#include "level/spawned_behaviours.h"

#include <string>
#include <vector>

class IWorldRace;

class ObjectActor : public engine::Component, public ISpawnedWorldObject, public IAuthoredWorldObject {
public:
    // Requests for the next frame, set by authored animations.
    bool DestroyObj = false;
    bool Active = false;

    float Health = 0;
    // Dealt to whoever runs into it.
    int Damage = 0;
    // Push per unit of mass when it breaks; above 0 it also kills the driver on foot.
    float ExplosionForce = 0;
    float ExplosionRadius = 0;
    Audio::Action onDestroySound = Audio::Action::None;
    PoolParticles _Particles = PoolParticles::smokePuff;
    std::vector<std::string> scraps;
    // Takes no damage and ignores contacts.
    bool immortal = false;

    // The answer to "AddDamage".
    void AddDamage(const DamageInfo& value);
    // Pushes the tagged bodies within the radius away from the obstacle.
    void AddForce();
    // Statistics, scrap, effect, sound, push; then the obstacle leaves play. Once per life.
    void Break();

    void SetUp(const GameNode::ObjectNode& node) override;
    void ExportTo(GameNode::ObjectNode& node) const override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override;

private:
    void Touch(engine::GameObject& other);
    // How many times its drawn size the obstacle is shown; its scrap flies off at that size.
    float DrawnScale() const;

    IWorldRace* reviveRace_ = nullptr;
    engine::Subscription revive_;
    HitColliders hitColliders_{};
};
