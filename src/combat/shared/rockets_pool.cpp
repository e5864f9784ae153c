/*
 * Keeps a fixed stock of projectiles for each owner key, either adopted from child nodes already
 * in the scene or instantiated from a template. Both Init paths add an Item to Items, and Find
 * resolves a key to it for the other methods. Whether a projectile is free is read from its node's
 * active state, so the pool keeps no record of what it has handed out.
 */
#include "combat/shared/rockets_pool.h"

#include "combat/shared/item_base.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"

#include <string>

namespace {

// Walks the whole subtree depth first, so projectiles nested below a storage's direct children are
// found too.
void CollectItems(const engine::GameObject& node, std::vector<IItemBase*>& out) {
    for (const auto& c : node.components())
        if (auto* item = dynamic_cast<IItemBase*>(c.get())) out.push_back(item);
    for (std::size_t i = 0; i < node.childCount(); ++i) CollectItems(*node.child(i), out);
}

}  // namespace

RocketsPool& RocketsPool::instance() {
    return engine::FindOrCreateSingleton<RocketsPool>("RocketPool", engine::SingletonLifetime::Scene);
}

RocketsPool* RocketsPool::current() { return engine::FindSingleton<RocketsPool>(); }

void RocketsPool::Awake() { engine::BindSingletonIfNone(this); }

void RocketsPool::Init() {
    engine::GameObject& node = gameObject();
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const engine::GameObject& storage = *node.child(i);
        const std::string& name = storage.name();
        const auto at = name.find(kStoragePrefix);
        // The scan ends at the first child without the prefix, so the storages must come first
        // among the children.
        if (at == std::string::npos) break;
        Item item;
        // The key is the node name without the prefix: "Storage_car" becomes "car". The other Item
        // fields keep their defaults, and the adopted projectiles keep their own values.
        item.ItemName = std::string(name).erase(at, kStoragePrefix.size());
        if (Find(item.ItemName)) continue;
        CollectItems(storage, item.Storage);
        Items.push_back(std::move(item));
    }
}

void RocketsPool::Init(float _flyTime, float _angulerSpeed, float _speed, float dmg, float imp, float rad,
                       std::string_view rocketName, std::string_view name) {
    if (Find(name)) return;
    Item item;
    item.ItemName = std::string(name);
    item.FlyTime = _flyTime;
    item.AngularSpeed = _angulerSpeed;
    item.Speed = _speed;
    item.Damage = dmg;
    item.Impuls = imp;
    item.Radius = rad;
    item.Storage.reserve(kStorageSize);

    engine::Engine& engine = engine::Engine::Get();
    auto* node = engine::GameObject::Create(std::string(kStoragePrefix) + std::string(name), &gameObject());
    // With an unknown template the key is still registered, with an empty storage. GetRocket then
    // returns null for it, and a later Init with the same key returns early.
    if (!engine.templates().Has(rocketName)) {
        engine::Log::Error("Error loading {}", rocketName);
    } else {
        for (int i = 0; i < kStorageSize; ++i) {
            engine.BeginBuild();
            engine::GameObject* instance = engine.templates().Instantiate(rocketName, node);
            if (instance) instance->SetActive(false);
            engine.EndBuild();
            IItemBase* projectile = nullptr;
            if (instance)
                for (const auto& c : instance->components())
                    if ((projectile = dynamic_cast<IItemBase*>(c.get()))) break;
            // Just the components on the instance's top object are searched; an instance without a
            // projectile there is left out of the storage.
            if (!projectile) continue;
            projectile->SetAngularSpeed(_angulerSpeed);
            projectile->SetSpeed(_speed);
            projectile->SetFlyTime(_flyTime);
            projectile->SetDamage(dmg);
            projectile->SetRadius(rad);
            projectile->SetForce(imp);
            item.Storage.push_back(projectile);
        }
    }
    Items.push_back(std::move(item));
}

// The objects serve only as names: the rocket's picks the template and the owner's is the key, so
// owners with equal names share one storage.
void RocketsPool::Init(float _flyTime, float _angulerSpeed, float _speed, float dmg, float imp, float rad,
                       const engine::GameObject& rocket, const engine::GameObject& owner) {
    Init(_flyTime, _angulerSpeed, _speed, dmg, imp, rad, rocket.name(), owner.name());
}

// The pointer leads into Items and is good only until that vector next grows.
RocketsPool::Item* RocketsPool::Find(std::string_view name) {
    for (auto it = Items.rbegin(); it != Items.rend(); ++it)
        if (it->ItemName == name) return &*it;
    return nullptr;
}

// Reaches projectiles in flight as well as free ones.
void RocketsPool::UpdateModuleValues(float dmg, std::string_view name) {
    for (Item& item : Items)
        if (item.ItemName == name)
            for (IItemBase* projectile : item.Storage) projectile->SetDamage(dmg);
}

// Nothing is reserved here: the same projectile comes back on each call until the caller activates
// it, so activate one before asking for the next.
IItemBase* RocketsPool::GetRocket(std::string_view name) {
    Item* item = Find(name);
    if (!item) return nullptr;
    for (IItemBase* projectile : item->Storage)
        if (!projectile->Node()->activeSelf()) return projectile;
    return nullptr;
}

IItemBase* RocketsPool::GetRocket(const engine::GameObject& owner) { return GetRocket(owner.name()); }

// A snapshot in storage order, which goes stale as soon as one of the projectiles is activated. An
// unknown key gives an empty list.
std::vector<IItemBase*> RocketsPool::GetRockets(std::string_view name) {
    std::vector<IItemBase*> free;
    if (Item* item = Find(name))
        for (IItemBase* projectile : item->Storage)
            if (!projectile->Node()->activeSelf()) free.push_back(projectile);
    return free;
}
