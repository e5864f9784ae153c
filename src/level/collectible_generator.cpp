#include "level/collectible_generator.h"

#include "engine/render/sprite_animation.h"
#include "engine/render/sprite_renderer.h"
#include "level/decor_generator.h"
#include "level/spawned_behaviours.h"

std::unique_ptr<CollectibleGenerator::Collectible> CollectibleGenerator::Wrap(engine::GameObject* object) {
    auto c = std::make_unique<Collectible>();
    c->gameObject = object;
    c->sprite = object->GetComponent<engine::SpriteRenderer>();
    c->shapes = ColliderShapes::Of(*object);
    c->script = object->GetComponent<ISpawnedCollectible>();
    c->animator = object->GetComponent<engine::SpriteAnimation>();
    return c;
}

CollectibleGenerator::Collectible* CollectibleGenerator::SpawnNode(const Placed& placed) {
    Collectible* c = GetFreeObject();
    const GameNode::CollectibleNode& xml = *placed;
    engine::Transform& t = c->gameObject->transform();
    const engine::Vec2 position = placed.position();
    t.SetPosition({position.x, position.y, 0});
    t.SetRotation(xml.rotation);
    c->node = placed;
    if (c->sprite) sprites.Apply(*xml.sprite, *c->sprite);
    if (c->script) c->script->SetCollectible(xml.collectibleType, xml.amount);
    c->shapes.Apply(*xml.collider, std::nullopt, scratch_);
    if (c->animator) {
        c->animator->SetEnabled(xml.clipName.has_value());
        // Assigned in place: the clip name's buffer is reused from one spawn to the next.
        if (xml.clipName)
            c->animator->playOnEnable.assign(*xml.clipName);
        else
            c->animator->playOnEnable.clear();
    }
    c->gameObject->SetActive(true);
    return c;
}

void CollectibleGenerator::RemoveObject(Collectible* node) {
    node->shapes.DisableAll();
    GeneratorBase::RemoveObject(node);
}

void CollectibleGenerator::Restart(std::vector<GameNode::CollectibleNode> nodes) {
    DropUnloadable(nodes, [](const GameNode::CollectibleNode& n) { return HasCollection(*n.sprite); });
    GeneratorBase::Restart(std::move(nodes));
}
