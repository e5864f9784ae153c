#include "combat/world_object_templates.h"

#include "combat/collectible_item.h"
#include "combat/game_trigger.h"
#include "combat/ground_drop.h"
#include "combat/object_actor.h"
#include "combat/position_saver.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_animation.h"
#include "engine/render/sprite_renderer.h"
#include "level/object_type.h"

#include <array>
#include <string>

namespace {

using engine::GameObject;
using A = Audio::Action;
using P = PoolParticles;

struct Obstacle {
    std::string_view name;
    std::string_view sprite;  // in the "Objects" collection
    engine::Vec2 size;        // the box, world units
    float mass;
    bool kinematic;
    bool immortal;
    float health;
    int damage;
    float explosionForce;
    float explosionRadius;
    A sound;
    P particle;
    std::array<const char*, 3> scraps;  // unused places null
};

// Sizes follow the drawings (100 drawing pixels to the unit, outline left out), before the
// obstacle is grown to its size in the world. Only immortal scenery is kinematic: the spawners
// switch a kinematic obstacle's behaviour off, so a breakable one has a body the car can knock.
const Obstacle kObstacles[] = {
    {"Obj_Wood_Crate", "0_crate", {2, 2}, 5, false, false, 20, 10, 0, 0, A::OnDestroyWood, P::smokePuff,
     {"Scrap_Wood_01", "Scrap_Wood_02"}},
    {"Obj_Wood_Fence", "6_wood_fence", {3, 1.6f}, 20, false, false, 10, 5, 0, 0, A::OnDestroyWood, P::smokePuff,
     {"Scrap_Wood_01", "Scrap_Wood_01", "Scrap_Wood_02"}},
    // The red barrel blows up: it throws the car and kills the driver on foot.
    {"Obj_Metal_Barrel", "1_barrel", {1.4f, 2}, 3, false, false, 10, 20, 5, 5, A::OnDestroyMetal, P::explosionRed,
     {"Scrap_Metal_01", "Scrap_Metal_01"}},
    {"Obj_Metal_Block", "3_metal_block", {2, 2}, 50, true, true, 0, 0, 0, 0, A::None, P::none, {}},
    {"Obj_Glass_Pane", "2_glass_pane", {1.2f, 2}, 2, false, false, 5, 5, 0, 0, A::OnDestroyGlass, P::spikes,
     {"Scrap_Wood_02"}},
    {"Obj_Garbage_Bin", "4_trash_bin", {1.2f, 1.5f}, 2, false, false, 8, 5, 0, 0, A::OnDestroyGarbage, P::smokePuff,
     {"Scrap_Metal_01"}},
    {"Obj_Garbage_Bags", "5_trash_bags", {1.8f, 1.1f}, 1.5f, false, false, 4, 2, 0, 0, A::OnDestroyGarbage, P::smokePuff,
     {}},
    {"Obj_Garbage_Tires", "7_tire_stack", {1.5f, 1.7f}, 8, false, true, 0, 0, 0, 0, A::None, P::none, {}},
    {"Obj_Wall_Bricks", "8_brick_wall", {2, 3}, 40, false, false, 40, 15, 0, 0, A::OnDestroyWall, P::smokePuff,
     {"Scrap_Wood_01"}},
};

// Obstacles grow to stand next to the cars, which grew twice their drawn size: a crate comes to
// half the car's height with its driver, the brick wall above its hull. They keep their weights,
// as the cars kept theirs, so a ram breaks the same crate and the same metal block stops the car.
constexpr float kObstacleScale = 1.25f;
// A coin about the size of a wheel; pick-ups hang in the air, so they grow about their centres.
constexpr float kPickUpScale = 1.6f;

struct PickUp {
    std::string_view name;
    std::string_view collection;
    std::string_view sprite;
    float radius;
    CollectibleItemType type;
    int amount;
    // Dropped from above (a booster ahead of the car, the boss's parting gift): it comes down to the road.
    bool falls = false;
};

const PickUp kPickUps[] = {
    {"Dcr_Coin_1", "Items", "0_coin", 0.6f, CollectibleItemType::Coins, 1},
    {"Dcr_Coin_5", "Bonus", "0_coin_stack", 0.7f, CollectibleItemType::Coins, 5},
    {"Dcr_Coin_10", "Bonus", "1_coin_bag", 0.8f, CollectibleItemType::Coins, 10},
    {"Dcr_Bonus_Candy", "Items", "4_candy", 0.7f, CollectibleItemType::Candy, 1},
    {"Dcr_Bonus_Refresh", "Items", "5_repair", 0.7f, CollectibleItemType::RefreshHealth, 1, true},
    {"Dcr_Bonus_Berzerk", "Items", "6_berserker", 0.7f, CollectibleItemType::Berserker, 1, true},
    {"Dcr_Bonus_TripleRocket", "Items", "7_rockets", 0.7f, CollectibleItemType::TripleRocket, 1, true},
    {"Dcr_Bonus_Fluffy", "Bonus", "2_fluffy", 0.8f, CollectibleItemType::Flaffy, 1, true},
    {"Dcr_Bonus_EnergyField", "Bonus", "3_energy_field", 0.8f, CollectibleItemType::EnergyField, 1},
};

struct Zone {
    std::string_view name;
    std::string_view tag;
    std::string_view method;
};

// Tall enough that neither a jumping car nor a leaping driver passes over them.
constexpr engine::Vec2 kZoneSize{2, 26};
// A zone set up where the car is to stand (the car spawn, above the ground by the tallest
// vehicle's ride height) still reaches down to the driver running on the ground.
constexpr float kZoneReachBelow = 6;

const Zone kZones[] = {
    {"CarOut", "CarOut", ""},
    {"CarIn", "CarIn", ""},
    {"CarSpawn", "Untagged", GameTrigger::kCarSpawn},
    {"ReviveOn", "Untagged", GameTrigger::kOnRevive},
    {"ReviveOff", "Untagged", GameTrigger::kOffRevive},
};

void SetPhysicsLayer(GameObject& o, const char* name) {
    if (const int layer = engine::Physics2D::NameToLayer(name); layer >= 0) o.SetLayer(layer);
}

GameObject* BuildObstacle(const Obstacle& o) {
    GameObject* root = GameObject::Create(std::string(o.name));
    // Scaled before the box is built, so that it takes the size it is drawn at.
    root->transform().SetLocalScale({kObstacleScale, kObstacleScale});
    SetPhysicsLayer(*root, "Object");
    // Explosions push loose obstacles; fixed ones stay where they are built.
    root->SetTag(o.kinematic ? "Untagged" : "Object");
    // Placed with its centre half its drawn height over the ground, it grows upwards: its bottom
    // stays on the ground.
    const engine::Vec2 lift{0, (kObstacleScale - 1) / kObstacleScale * o.size.y / 2};
    GameObject* look = GameObject::Create("Look", root);
    look->transform().SetLocalPosition({lift.x, lift.y});
    auto* sprite = look->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("Objects", o.sprite);
    sprite->SetSortingLayerName("Objects");
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetMass(o.mass);
    body->SetKinematic(o.kinematic);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize(o.size);
    box->SetOffset(lift);
    root->AddComponent<ObjectType>()->objectType = ObjectType::Type::Object;
    auto* actor = root->AddComponent<ObjectActor>();
    actor->immortal = o.immortal;
    actor->Health = o.health;
    actor->Damage = o.damage;
    actor->ExplosionForce = o.explosionForce;
    actor->ExplosionRadius = o.explosionRadius;
    actor->onDestroySound = o.sound;
    actor->_Particles = o.particle;
    for (const char* scrap : o.scraps)
        if (scrap) actor->scraps.emplace_back(scrap);
    return root;
}

// A group around the pick-up, so that a reused copy comes back whole after its pick-up was taken.
GameObject* BuildPickUp(const PickUp& p) {
    GameObject* root = GameObject::Create(std::string(p.name));
    GameObject* item = GameObject::Create("Item", root);
    item->transform().SetLocalScale({kPickUpScale, kPickUpScale});
    SetPhysicsLayer(*item, "Collectible");
    auto* sprite = item->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(p.collection, p.sprite);
    sprite->SetSortingLayerName("Items");
    sprite->sortingOrder = 2;
    auto* shape = item->AddComponent<engine::CircleCollider2D>();
    shape->SetRadius(p.radius);
    shape->SetTrigger(true);
    if (p.type == CollectibleItemType::Coins && p.amount == 1) {
        auto* spin = item->AddComponent<engine::SpriteAnimation>();
        spin->clips.push_back({"Spin", {0, 1, 2, 3, 2, 1}, 12.0f, true});
        spin->playOnEnable = "Spin";
    }
    item->AddComponent<CollectibleItem>()->SetCollectible(p.type, p.amount);
    root->AddComponent<PositionSaver>()->Save(item);
    if (p.falls) root->AddComponent<GroundDrop>();
    return root;
}

GameObject* BuildZone(const Zone& z) {
    GameObject* root = GameObject::Create(std::string(z.name));
    SetPhysicsLayer(*root, "Trigger");
    root->SetTag(std::string(z.tag));
    auto* shape = root->AddComponent<engine::BoxCollider2D>();
    shape->SetSize(kZoneSize);
    shape->SetOffset({0, kZoneSize.y / 2 - kZoneReachBelow});
    shape->SetTrigger(true);
    root->AddComponent<ObjectType>()->objectType = ObjectType::Type::Trigger;
    root->AddComponent<GameTrigger>()->SetMethod(z.method);
    return root;
}

template <typename T, typename Build>
void RegisterAll(const T& entries, Build build) {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    for (const auto& e : entries)
        templates.Register(e.name, [&e, build] { return build(e); });
}

}  // namespace

void RegisterWorldObjectTemplates() {
    RegisterAll(kObstacles, BuildObstacle);
    RegisterAll(kPickUps, BuildPickUp);
    RegisterAll(kZones, BuildZone);
}

std::span<const std::string_view> WorldObjectTemplateNames() {
    static const auto names = [] {
        std::array<std::string_view, std::size(kObstacles) + std::size(kPickUps) + std::size(kZones)> out{};
        std::size_t i = 0;
        for (const auto& o : kObstacles) out[i++] = o.name;
        for (const auto& p : kPickUps) out[i++] = p.name;
        for (const auto& z : kZones) out[i++] = z.name;
        return out;
    }();
    return names;
}
