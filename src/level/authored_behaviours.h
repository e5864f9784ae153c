// What the pattern export reads from the behaviours of authored children: an obstacle's
// world-object settings, a pick-up's kind and amount, an enemy's multipliers, a trigger zone's action. The live
// behaviours of the race implement these read sides; the small component below carries the
// multipliers of an authored enemy.
#pragma once

#include "engine/core/component.h"
#include "level/collectible_item_type.h"

#include <string>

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
    virtual std::string authoredMethod() const = 0;
};

class IAuthoredEnemy {
public:
    virtual ~IAuthoredEnemy() = default;
    virtual float healthMultiplier() const = 0;
    virtual float damageMultiplier() const = 0;
};

// A campaign enemy made tougher or weaker than its template.
class AuthoredEnemy : public engine::Component, public IAuthoredEnemy {
public:
    float health = 1;
    float damage = 1;

    float healthMultiplier() const override { return health; }
    float damageMultiplier() const override { return damage; }
};
