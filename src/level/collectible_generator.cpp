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

CollectibleGenerator::Collectible* CollectibleGenerator::SpawnNode(const GameNode::CollectibleNode& xml) {
    Collectible* c = GetFreeObject();
    engine::Transform& t = c->gameObject->transform();
    t.SetPosition({xml.position.x, xml.position.y, 0});
    t.SetRotation(xml.rotation);
    c->node = xml;
    if (c->sprite) sprites.Apply(*xml.sprite, *c->sprite);
    if (c->script) c->script->SetCollectible(xml.collectibleType, xml.amount);
    c->shapes.Apply(*xml.collider, std::nullopt, scratch_);
    if (c->animator) {
        c->animator->SetEnabled(xml.clipName.has_value());
        c->animator->playOnEnable = xml.clipName.value_or(std::string());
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
