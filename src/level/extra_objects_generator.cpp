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

ExtraObjectsGenerator::ExtraObject* ExtraObjectsGenerator::SpawnNode(const GameNode::ExtraObjectNode& xml) {
    if (!xml.name) return nullptr;
    for (engine::GameObject* instance : allInstances) {
        if (instance->name() != *xml.name) continue;
        engine::GameObject* copy = placeholders_.Make(*xml.name, parent);
        copy->SetName(*xml.name);
        copy->transform().SetPosition({xml.position.x, xml.position.y, 0});
        copy->SetActive(true);
        return Own(Wrap(copy));
    }
    return nullptr;
}
