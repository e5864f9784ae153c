#include "level/authoring/authored_behaviours.h"

#include "level/game_node_object.h"

void AuthoredWorldObject::ExportTo(GameNode::ObjectNode& node) const {
    node.scraps = scraps;
    node.immortal = immortal;
    node.health = health;
    node.damage = damage;
    node.explosionForce = explosionForce;
    node.explosionRadius = explosionRadius;
    node.destroySound = destroySound;
    node.particle = particle;
}
