// Brings the pattern's physical obstacles to life, each with the decoration sprites attached to it.
#pragma once

#include "level/collider_shapes.h"
#include "level/game_node_object.h"
#include "level/generator_base.h"
#include "level/sprite_setup.h"

class ISpawnedWorldObject;
namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace ObjectGeneratorTypes {
struct Decor {
    engine::GameObject* gameObject = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};
struct SimpleObject {
    engine::GameObject* gameObject = nullptr;
    ColliderShapes shapes;
    PlacedNode<GameNode::ObjectNode> node;
    engine::Rigidbody2D* body = nullptr;
    std::vector<Decor*> decors;
    ISpawnedWorldObject* actor = nullptr;
};
}  // namespace ObjectGeneratorTypes

class ObjectGenerator : public GeneratorBase<GameNode::ObjectNode, ObjectGeneratorTypes::SimpleObject> {
public:
    using Decor = ObjectGeneratorTypes::Decor;
    using SimpleObject = ObjectGeneratorTypes::SimpleObject;
    static constexpr const char* kDecorTemplate = "Object_Decor";
    // Attached-decoration sprites made in advance per object made in advance.
    static constexpr int kDecorsPerObject = 3;

    SpriteCollectionCache sprites;
    std::vector<Decor*> decorStack;
    std::string decorInstance = kDecorTemplate;

    void Init(engine::GameObject* parentObject, std::string instance, engine::Camera* camera, float margin,
              int stackLength) override;
    SimpleObject* SpawnNode(const Placed& xml) override;
    void RemoveObject(SimpleObject* node) override;
    // Objects with an attached decoration that names no sprite collection are left out.
    void Restart(std::vector<GameNode::ObjectNode> nodes) override;

protected:
    std::unique_ptr<SimpleObject> Wrap(engine::GameObject* object) override;
    Placed RecordOf(const SimpleObject& node) const override { return node.node; }
    const char* EmptyStackWarning() const override { return "No free objects in stack!!! Create new one"; }

private:
    Decor* GetFreeDecor();
    Decor* MakeDecor();

    std::vector<std::unique_ptr<Decor>> ownedDecors_;
    std::vector<engine::Vec2> scratch_;
};
