#include "level/object_generator.h"

#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/decor_generator.h"
#include "level/spawned_behaviours.h"

void ObjectGenerator::Init(engine::GameObject* parentObject, std::string instance, engine::Camera* camera, float margin,
                           int stackLength) {
    GeneratorBase::Init(parentObject, std::move(instance), camera, margin, stackLength);
    for (int i = 0; i < kDecorsPerObject * stackLength; ++i) decorStack.push_back(MakeDecor());
}

std::unique_ptr<ObjectGenerator::SimpleObject> ObjectGenerator::Wrap(engine::GameObject* object) {
    auto o = std::make_unique<SimpleObject>();
    o->gameObject = object;
    o->shapes = ColliderShapes::Of(*object);
    o->body = object->GetComponent<engine::Rigidbody2D>();
    o->actor = object->GetComponent<ISpawnedWorldObject>();
    o->decors.reserve(kDecorsPerObject);
    return o;
}

ObjectGenerator::Decor* ObjectGenerator::MakeDecor() {
    auto decor = std::make_unique<Decor>();
    decor->gameObject = MakeCopy(decorInstance);
    decor->sprite = decor->gameObject->GetComponent<engine::SpriteRenderer>();
    Decor* raw = decor.get();
    ownedDecors_.push_back(std::move(decor));
    return raw;
}

ObjectGenerator::Decor* ObjectGenerator::GetFreeDecor() {
    if (decorStack.empty()) {
        engine::Log::Warning("No free decors in objects in stack!!! Create new one");
        decorStack.push_back(MakeDecor());
    }
    Decor* decor = decorStack.back();
    decorStack.pop_back();
    return decor;
}

ObjectGenerator::SimpleObject* ObjectGenerator::SpawnNode(const Placed& placed) {
    SimpleObject* o = GetFreeObject();
    const GameNode::ObjectNode& xml = *placed;
    engine::GameObject& object = *o->gameObject;
    const engine::Vec2 position = placed.position();
    object.transform().SetPosition({position.x, position.y, 0});
    object.transform().SetRotation(xml.rotation);
    o->node = placed;
    if (o->body) {
        o->body->SetMass(xml.rigidBodyMass);
        o->body->SetKinematic(xml.isKinematic);
        o->body->SetVelocity({});
        o->body->SetAngularVelocity(0);
    }
    if (o->actor) {
        // Something that only code moves does not break.
        if (auto* component = dynamic_cast<engine::Component*>(o->actor)) component->SetEnabled(!xml.isKinematic);
        o->actor->SetUp(xml);
    }
    object.SetTag(xml.tag);
    if (const int layer = engine::Physics2D::NameToLayer(xml.layer); layer >= 0) object.SetLayer(layer);
    o->shapes.Apply(*xml.collider, xml.collider->isTrigger, scratch_);
    for (const GameNode::DecorNode& d : xml.decors) {
        Decor* decor = GetFreeDecor();
        engine::Transform& t = decor->gameObject->transform();
        const engine::Vec2 at = d.position + placed.offset;
        t.SetPosition({at.x, at.y, 0});
        t.SetRotation(d.rotation);
        if (decor->sprite) sprites.Apply(*d.sprite, *decor->sprite);
        decor->gameObject->SetParent(&object, true);
        o->decors.push_back(decor);
        decor->gameObject->SetActive(true);
    }
    object.SetActive(true);
    return o;
}

void ObjectGenerator::RemoveObject(SimpleObject* node) {
    node->shapes.DisableAll();
    for (Decor* decor : node->decors) {
        decor->gameObject->SetActive(false);
        decor->gameObject->SetParent(parent, true);
        decorStack.push_back(decor);
    }
    node->decors.clear();
    GeneratorBase::RemoveObject(node);
}

void ObjectGenerator::Restart(std::vector<GameNode::ObjectNode> nodes) {
    DropUnloadable(nodes, [](const GameNode::ObjectNode& n) {
        for (const GameNode::DecorNode& d : n.decors)
            if (!HasCollection(*d.sprite)) return false;
        return true;
    });
    GeneratorBase::Restart(std::move(nodes));
}
