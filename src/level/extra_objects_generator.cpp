#include "level/extra_objects_generator.h"

void ExtraObjectsGenerator::Init(engine::GameObject*, std::string, engine::Camera*, float, int) {
    engine::Log::Error("Don't use this initialization. Use InitCustom()");
}

void ExtraObjectsGenerator::InitCustom(engine::GameObject* parentObject, engine::Camera* camera, float margin, int,
                                       const std::vector<std::string>& templateNames) {
    parent = parentObject;
    followCamera = camera;
    distance = margin;
    for (const std::string& name : templateNames) {
        engine::GameObject* instance = placeholders_.Make(name, parent);
        instance->SetName(name);
        instance->SetActive(false);
        allInstances.push_back(instance);
    }
}

std::unique_ptr<ExtraObjectsGenerator::ExtraObject> ExtraObjectsGenerator::Wrap(engine::GameObject* object) {
    auto e = std::make_unique<ExtraObject>();
    e->gameObject = object;
    return e;
}

ExtraObjectsGenerator::ExtraObject* ExtraObjectsGenerator::SpawnNode(const Placed& placed) {
    const GameNode::ExtraObjectNode& xml = *placed;
    if (!xml.name) return nullptr;
    for (engine::GameObject* instance : allInstances) {
        if (instance->name() != *xml.name) continue;
        engine::GameObject* copy = placeholders_.Make(*xml.name, parent);
        copy->SetName(*xml.name);
        const engine::Vec2 position = placed.position();
        copy->transform().SetPosition({position.x, position.y, 0});
        copy->SetActive(true);
        ExtraObject* made = Own(Wrap(copy));
        made->node = placed;
        return made;
    }
    return nullptr;
}
