// Brings the pattern's trigger zones to life.
#pragma once

#include "level/collider_shapes.h"
#include "level/game_node_trigger.h"
#include "level/generator_base.h"

class ISpawnedTrigger;

namespace TriggerGeneratorTypes {
struct TriggerObject {
    engine::GameObject* gameObject = nullptr;
    ColliderShapes shapes;
    PlacedNode<GameNode::TriggerNode> node;
    ISpawnedTrigger* script = nullptr;
};
}  // namespace TriggerGeneratorTypes

class TriggerGenerator : public GeneratorBase<GameNode::TriggerNode, TriggerGeneratorTypes::TriggerObject> {
public:
    using TriggerObject = TriggerGeneratorTypes::TriggerObject;

    TriggerObject* SpawnNode(const Placed& xml) override;
    void RemoveObject(TriggerObject* node) override;

protected:
    std::unique_ptr<TriggerObject> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const TriggerObject& node) const override { return node.node; }
    const char* EmptyStackWarning() const override { return "No free trigger objects in stack!!! Create new one"; }

private:
    std::vector<engine::Vec2> scratch_;
};
