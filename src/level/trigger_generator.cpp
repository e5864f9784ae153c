#include "level/trigger_generator.h"

#include "level/spawned_behaviours.h"

std::unique_ptr<TriggerGenerator::TriggerObject> TriggerGenerator::Wrap(engine::GameObject* object) {
    auto t = std::make_unique<TriggerObject>();
    t->gameObject = object;
    t->shapes = ColliderShapes::Of(*object);
    t->script = object->GetComponent<ISpawnedTrigger>();
    return t;
}

TriggerGenerator::TriggerObject* TriggerGenerator::SpawnNode(const Placed& placed) {
    TriggerObject* t = GetFreeObject();
    const GameNode::TriggerNode& xml = *placed;
    const engine::Vec2 position = placed.position();
    t->gameObject->transform().SetPosition({position.x, position.y, 0});
    t->node = placed;
    if (t->script) t->script->SetMethod(xml.method ? std::string_view(*xml.method) : std::string_view());
    t->gameObject->SetTag(xml.tag.empty() ? std::string("Untagged") : xml.tag);
    t->shapes.Apply(*xml.collider, xml.collider->isTrigger, scratch_);
    t->gameObject->SetActive(true);
    return t;
}

void TriggerGenerator::RemoveObject(TriggerObject* node) {
    node->shapes.DisableAll();
    GeneratorBase::RemoveObject(node);
}
