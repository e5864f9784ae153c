// What the pattern export reads from the behaviours of authored children: an obstacle's
// world-object settings, a pick-up's kind and amount, an enemy's multipliers, a trigger zone's action. The live
// behaviours of the race implement these read sides; the small components below carry the
// same values on objects built for authoring.
#pragma once

#include "audio/audio.h"
#include "combat/collectible_item_type.h"
#include "combat/pool_particles.h"
#include "engine/core/component.h"

#include <string>
#include <vector>

namespace GameNode {
struct ObjectNode;
}

class IAuthoredWorldObject {
public:
    virtual ~IAuthoredWorldObject() = default;
    // Scraps, immortality, health, damage, explosion force and radius, destruction sound and effect.
    virtual void ExportTo(GameNode::ObjectNode& node) const = 0;
};

class IAuthoredCollectible {
public:
    virtual ~IAuthoredCollectible() = default;
    virtual CollectibleItemType collectibleType() const = 0;
    virtual int collectibleAmount() const = 0;
};

class IAuthoredTrigger {
public:
    virtual ~IAuthoredTrigger() = default;
    // Empty for none.
    virtual std::string methodName() const = 0;
};

class IAuthoredEnemy {
public:
    virtual ~IAuthoredEnemy() = default;
    virtual float healthMultiplier() const = 0;
    virtual float damageMultiplier() const = 0;
};

class AuthoredWorldObject : public engine::Component, public IAuthoredWorldObject {
public:
    bool immortal = false;
    float health = 0;
    float damage = 0;
    float explosionForce = 0;
    float explosionRadius = 0;
    Audio::Action destroySound = Audio::Action::None;
    PoolParticles particle = PoolParticles::none;
    std::vector<std::string> scraps;

    void ExportTo(GameNode::ObjectNode& node) const override;
};

class AuthoredCollectible : public engine::Component, public IAuthoredCollectible {
public:
    CollectibleItemType type = CollectibleItemType::Default;
    int amount = 0;

    CollectibleItemType collectibleType() const override { return type; }
    int collectibleAmount() const override { return amount; }
};

// A campaign enemy made tougher or weaker than its template.
class AuthoredEnemy : public engine::Component, public IAuthoredEnemy {
public:
    float health = 1;
    float damage = 1;

    float healthMultiplier() const override { return health; }
    float damageMultiplier() const override { return damage; }
};

class AuthoredTrigger : public engine::Component, public IAuthoredTrigger {
public:
    std::string method;

    std::string methodName() const override { return method; }
};
