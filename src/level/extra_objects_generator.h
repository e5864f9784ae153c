// Makes the pattern's extra objects (a bonus candy and the like) from named templates; the
// copies stay until the race scene ends.
#pragma once

#include "level/game_node_extra_object.h"
#include "level/generator_base.h"
#include "level/placeholder_objects.h"

namespace ExtraObjectsGeneratorTypes {
struct ExtraObject {
    engine::GameObject* gameObject = nullptr;
    PlacedNode<GameNode::ExtraObjectNode> node;
};
}  // namespace ExtraObjectsGeneratorTypes

class ExtraObjectsGenerator : public GeneratorBase<GameNode::ExtraObjectNode, ExtraObjectsGeneratorTypes::ExtraObject> {
public:
    using ExtraObject = ExtraObjectsGeneratorTypes::ExtraObject;

    // The loaded templates: inactive objects under the spawner, copied on spawn.
    std::vector<engine::GameObject*> allInstances;

    void Init(engine::GameObject*, std::string, engine::Camera*, float, int) override;
    void InitCustom(engine::GameObject* parentObject, engine::Camera* camera, float margin, int stackLength,
                    const std::vector<std::string>& templateNames);

    // Null when no template has the record's name.
    ExtraObject* SpawnNode(const Placed& xml) override;
    // Extra objects are never taken away.
    void RemoveObject(ExtraObject*) override {}

protected:
    std::unique_ptr<ExtraObject> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const ExtraObject& node) const override { return node.node; }
    bool ShouldDespawn(const ExtraObject&, float) const override { return false; }
    bool SpawnsBefore(float x, float right) const override { return x <= right; }

private:
    PlaceholderObjects placeholders_;
};
