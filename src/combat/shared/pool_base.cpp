#include "combat/shared/pool_base.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <string>

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

const std::vector<engine::GameObject*> kNoObjects;

}  // namespace

void PoolBase::Awake() { followers_.reserve(64); }

void PoolBase::Add(std::string_view objectName, int count) {
    if (!poolObject) {
        engine::Log::Warning("Create Pool before adding objects to it.");
        return;
    }
    auto* node = engine::GameObject::Create("_" + std::string(objectName), poolObject);
    for (int i = 0; i < count; ++i)
        if (!Load(objectName, node)) return;
}

engine::GameObject* PoolBase::Load(std::string_view name, engine::GameObject* node) {
    engine::Engine& engine = engine::Engine::Get();
    if (!engine.templates().Has(name)) {
        engine::Log::Error("Error loading {}", name);
        return nullptr;
    }
    // Inactive before its build ends, so a pooled effect does not play once on creation.
    engine.BeginBuild();
    engine::GameObject* instance = engine.templates().Instantiate(name, node);
    if (instance) {
        std::string instanceName = instance->name();
        if (auto at = instanceName.find(kCloneSuffix); at != std::string::npos) instanceName.erase(at, kCloneSuffix.size());
        instance->SetName(std::move(instanceName));
        instance->SetActive(false);
        auto it = objects.find(name);
        if (it == objects.end()) it = objects.emplace(std::string(name), std::vector<engine::GameObject*>{}).first;
        it->second.push_back(instance);
    }
    engine.EndBuild();
    return instance;
}

engine::GameObject* PoolBase::GetObject(std::string_view name) {
    auto it = objects.find(name);
    if (it == objects.end() || it->second.empty()) return nullptr;
    for (engine::GameObject* instance : it->second)
        if (!instance->activeSelf()) return instance;
    return Load(name, it->second.front()->parent());
}

engine::GameObject* PoolBase::spawnAtPoint(std::string_view name, engine::Vec3 position) {
    return spawnAtPoint(GetObject(name), position);
}

engine::GameObject* PoolBase::spawnAtPoint(engine::GameObject* instance, engine::Vec3 position) {
    if (!instance) return nullptr;
    instance->transform().SetPosition(position);
    instance->SetActive(true);
    return instance;
}

engine::GameObject* PoolBase::spawnAtPoint(std::string_view name, engine::GameObject* follow) {
    return spawnAtPoint(GetObject(name), follow);
}

engine::GameObject* PoolBase::spawnAtPoint(engine::GameObject* instance, engine::GameObject* follow) {
    if (!instance || !follow) return spawnAtPoint(instance, follow ? follow->transform().position() : engine::Vec3{});
    instance->transform().SetPosition(follow->transform().position());
    instance->SetActive(true);
    followers_.push_back({instance, follow});
    return instance;
}

void PoolBase::LateUpdate() {
    for (std::size_t i = 0; i < followers_.size();) {
        engine::GameObject* instance = followers_[i].instance.Get();
        engine::GameObject* node = followers_[i].node.Get();
        if (instance && instance->activeSelf() && (!node || !node->activeInHierarchy())) instance->SetActive(false);
        if (!instance || !instance->activeSelf()) {
            followers_[i] = followers_.back();
            followers_.pop_back();
            continue;
        }
        if (node) instance->transform().SetPosition(node->transform().position());
        ++i;
    }
}

const std::vector<engine::GameObject*>& PoolBase::allObjectsWithName(std::string_view name) const {
    auto it = objects.find(name);
    return it == objects.end() ? kNoObjects : it->second;
}

void PoolBase::Stop() {
    for (auto& [name, instances] : objects)
        for (engine::GameObject* instance : instances) instance->SetActive(false);
}

void PoolBase::CopyToSerializedList() {
    poolList.clear();
    for (const auto& [name, instances] : objects) poolList.push_back({name, instances});
}

void PoolBase::ReadFromSerializedList() {
    objects.clear();
    for (const PoolClass& entry : poolList) objects[entry.Name] = entry.Objects;
}
