// The settings a line of a pattern source or of the authoring templates gives a child: every
// field optional, so that a pattern's line overrides only what it names in its template.
#pragma once

#include "audio/audio.h"
#include "engine/core/vector.h"
#include "level/collectible_item_type.h"
#include "level/game_node_collider.h"
#include "level/pool_particles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SourceSettings {
    std::optional<float> rotation;
    std::optional<std::string> collection;
    std::optional<int> spriteId;
    std::optional<std::string> sortingLayer;
    std::optional<int> sortingOrder;
    std::optional<engine::Vec2> scale;
    // Shape name and vertices; the trigger flag apart.
    std::optional<GameNode::Collider> shape;
    std::optional<bool> isTrigger;
    std::optional<float> rigidBodyMass;
    std::optional<bool> isKinematic;
    // False: an obstacle without the world-object behaviour.
    std::optional<bool> behaviour;
    std::optional<bool> immortal;
    std::optional<float> damage;
    std::optional<float> health;
    std::optional<float> explosionForce;
    std::optional<float> explosionRadius;
    std::optional<Audio::Action> destroySound;
    std::optional<PoolParticles> particle;
    std::optional<std::string> tag;
    std::optional<std::string> layer;
    std::optional<std::vector<std::string>> scraps;
    std::optional<CollectibleItemType> collectibleType;
    std::optional<int> amount;
    std::optional<std::string> clipName;
    std::optional<std::string> method;
    std::optional<float> healthMultipl;
    std::optional<float> damageMultipl;

    // Takes every field that `over` sets.
    void OverrideWith(const SourceSettings& over);
};

// Applies one "key=value" word; false with the reason when the key is unknown or the value bad.
bool ApplySetting(SourceSettings& settings, std::string_view word, std::string& error);

// "x,y" as a vector.
std::optional<engine::Vec2> ParseVec2(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
