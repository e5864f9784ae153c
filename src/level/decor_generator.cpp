#include "level/decor_generator.h"

#include "engine/render/sprite_renderer.h"

std::unique_ptr<DecorGenerator::Decor> DecorGenerator::Wrap(engine::GameObject* object) {
    auto decor = std::make_unique<Decor>();
    decor->gameObject = object;
    decor->sprite = object->GetComponent<engine::SpriteRenderer>();
    return decor;
}

DecorGenerator::Decor* DecorGenerator::SpawnNode(const Placed& xml) {
    Decor* decor = GetFreeObject();
    engine::Transform& t = decor->gameObject->transform();
    const engine::Vec2 position = xml.position();
    t.SetPosition({position.x, position.y, 0});
    t.SetRotation(xml->rotation);
    decor->node = xml;
    if (decor->sprite) sprites.Apply(*xml->sprite, *decor->sprite);
    decor->gameObject->SetActive(true);
    return decor;
}

void DecorGenerator::Restart(std::vector<GameNode::DecorNode> nodes) {
    DropUnloadable(nodes, [](const GameNode::DecorNode& n) { return HasCollection(*n.sprite); });
    GeneratorBase::Restart(std::move(nodes));
}
