#include "level/spawner_templates.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/terrain/hill_segment.h"
#include "level/collider_shapes.h"
#include "level/ground_generator.h"
#include "level/object_type.h"
#include "level/parallax_locations.h"

namespace {


using engine::GameObject;

void SetPhysicsLayer(GameObject& object, const char* name) {
    if (const int layer = engine::Physics2D::NameToLayer(name); layer >= 0) object.SetLayer(layer);
}

void AddMeshes(GameObject& object, int order) {
    auto* body = object.AddComponent<engine::MeshRenderer>();
    body->SetSortingLayerName("Ground");
    body->sortingOrder = order;
    auto* surface =
        GameObject::Create(engine::HillSegment::kSurfaceName, &object)->AddComponent<engine::MeshRenderer>();
    surface->SetSortingLayerName("Ground");
    surface->sortingOrder = order + 1;
}

// Packed ground with a crust in the colours of the race's location, and a darker band under the
// crust that follows it.
GameObject* BuildGround() {
    GameObject* root = GameObject::Create("Ground");
    SetPhysicsLayer(*root, "Ground");
    AddMeshes(*root, 0);
    auto* hill = root->AddComponent<engine::HillSegment>();
    hill->look.bodyColor = RaceLocationLook().groundBody;
    hill->look.surfaceColor = RaceLocationLook().groundSurface;
    hill->look.surfaceThickness = 0.8f;

    GameObject* edge = GameObject::Create("Edge", root);
    AddMeshes(*edge, 2);
    auto* band = edge->AddComponent<engine::HillSegment>();
    band->collision = false;
    band->depth = -2.2f;
    band->look.bodyColor = RaceLocationLook().bandBody;
    band->look.surfaceColor = RaceLocationLook().bandSurface;
    band->look.surfaceThickness = 0.35f;

    // Shown when a gap to jump lies before the segment.
    GameObject* pit = GameObject::Create(GroundGenerator::kPitName, root);
    auto* behind = pit->AddComponent<engine::MeshRenderer>();
    behind->SetSortingLayerName("Ground");
    behind->sortingOrder = -1;
    auto* inFront = GameObject::Create(GroundGenerator::kPitFrontName, pit)->AddComponent<engine::MeshRenderer>();
    inFront->SetSortingLayerName("Foreground");
    pit->SetActive(false);
    return root;
}

GameObject* BuildDecor() {
    GameObject* root = GameObject::Create("Object_Decor");
    root->AddComponent<engine::SpriteRenderer>();
    return root;
}

using Behaviour = std::function<void(GameObject&)>;

GameObject* BuildCollectible(const Behaviour& behaviour) {
    GameObject* root = GameObject::Create("Object_Collectible");
    SetPhysicsLayer(*root, "Collectible");
    root->AddComponent<engine::SpriteRenderer>();
    ColliderShapes::AddTo(*root, true);
    auto* animation = root->AddComponent<engine::SpriteAnimation>();
    animation->clips.push_back({"Spin", {0, 1, 2, 3, 2, 1}, 12.0f, true});
    root->AddComponent<ObjectType>()->objectType = ObjectType::Type::Collectible;
    if (behaviour) behaviour(*root);
    return root;
}

GameObject* BuildDynamic(const Behaviour& behaviour) {
    GameObject* root = GameObject::Create("Object_Dynamic");
    SetPhysicsLayer(*root, "Object");
    root->AddComponent<engine::Rigidbody2D>();
    ColliderShapes::AddTo(*root, false);
    root->AddComponent<ObjectType>()->objectType = ObjectType::Type::Object;
    if (behaviour) behaviour(*root);
    return root;
}

GameObject* BuildTrigger(const Behaviour& behaviour) {
    GameObject* root = GameObject::Create("Object_Trigger");
    SetPhysicsLayer(*root, "Trigger");
    ColliderShapes::AddTo(*root, true);
    root->AddComponent<ObjectType>()->objectType = ObjectType::Type::Trigger;
    if (behaviour) behaviour(*root);
    return root;
}

}  // namespace

void RegisterSpawnerTemplates(SpawnerBehaviours behaviours) {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    templates.Register("Ground", BuildGround);
    templates.Register("Object_Decor", BuildDecor);
    // Each builder keeps its own behaviour, for as long as the registry keeps the builder.
    templates.Register("Object_Collectible", [b = std::move(behaviours.collectible)] { return BuildCollectible(b); });
    templates.Register("Object_Dynamic", [b = std::move(behaviours.object)] { return BuildDynamic(b); });
    templates.Register("Object_Trigger", [b = std::move(behaviours.trigger)] { return BuildTrigger(b); });
}
