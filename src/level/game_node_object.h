// A physical obstacle placed in a pattern, with the sprites attached to it.
#pragma once

#include "audio/audio_action_xml.h"
#include "engine/core/vector.h"
#include "level/game_node_collider.h"
#include "level/game_node_decor.h"
#include "level/pool_particles.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameNode {

struct ObjectNode {
    static constexpr std::string_view kTypeName = "GameNode+ObjectNode";

    engine::Vec2 position;
    float rotation = 0;
    // Never null.
    std::shared_ptr<Collider> collider = std::make_shared<Collider>();
    float rigidBodyMass = 0;
    // Moved only by code; its destructible behaviour is switched off.
    bool isKinematic = false;
    bool immortal = false;
    // Positions in the same frame as the object's.
    std::vector<DecorNode> decors;
    // The authoring template it was made from; the game does not read it.
    std::optional<std::string> templateName;
    // Truncated to an integer when applied.
    float damage = 0;
    float health = 0;
    float explosionForce = 0;
    float explosionRadius = 0;
    Audio::Action destroySound = Audio::Action::None;
    PoolParticles particle = PoolParticles::none;
    std::string tag = "Untagged";
    // A physics layer name.
    std::string layer = "Default";
    // Names of the flying scraps it throws when it breaks.
    std::vector<std::string> scraps;

    engine::Vec3 Position() const { return {position.x, position.y, 0}; }
    void SetPosition(engine::Vec3 p) { position = p.xy(); }

    // A new collider copied field by field (its vertices still shared), the attached decorations
    // cloned, the scrap names copied.
    ObjectNode Clone() const {
        ObjectNode copy = *this;
        copy.collider = std::make_shared<Collider>(collider->Clone());
        return copy;
    }

    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("collider", *collider);
        v("rigidBodyMass", rigidBodyMass);
        v("isKinematic", isKinematic);
        v("immortal", immortal);
        v("decors", decors);
        v("templateName", templateName);
        v("damage", damage);
        v("health", health);
        v("explosionForce", explosionForce);
        v("explosionRadius", explosionRadius);
        v("destroySound", destroySound);
        v("particle", particle);
        v("tag", tag);
        v("layer", layer);
        v("scraps", scraps);
    }
};

}  // namespace GameNode
