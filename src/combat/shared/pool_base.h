// A pool of ready, inactive instances of named templates under one root object. Instances are
// taken by activating a free one and return by becoming inactive; an exhausted name grows by one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class PoolBase : public engine::Component {
public:
    struct PoolClass {
        std::string Name;
        std::vector<engine::GameObject*> Objects;
    };

    engine::GameObject* poolObject = nullptr;
    // Template name -> its instances, in load order.
    std::map<std::string, std::vector<engine::GameObject*>, std::less<>> objects;
    std::vector<PoolClass> poolList;

    void CreatePool(engine::GameObject* go) { poolObject = go; }
    // Loads `count` instances of the template into the node "_" + name under the root.
    void Add(std::string_view objectName, int count);
    // Null for a name never added; otherwise a free instance, made anew when all are in use.
    engine::GameObject* GetObject(std::string_view name);

    // Places and activates; null stays null.
    engine::GameObject* spawnAtPoint(std::string_view name, engine::Vec3 position);
    engine::GameObject* spawnAtPoint(engine::GameObject* instance, engine::Vec3 position);
    // Keeps the instance on the node every frame; it goes back to the pool when the node's object goes inactive.
    engine::GameObject* spawnAtPoint(std::string_view name, engine::GameObject* follow);
    engine::GameObject* spawnAtPoint(engine::GameObject* instance, engine::GameObject* follow);

    // Empty for a name never added.
    const std::vector<engine::GameObject*>& allObjectsWithName(std::string_view name) const;
    // Every instance back to the pool.
    void Stop();
    void CopyToSerializedList();
    void ReadFromSerializedList();

    void Awake() override;
    void LateUpdate() override;

private:
    struct Follower {
        engine::Ref<engine::GameObject> instance;
        engine::Ref<engine::GameObject> node;
    };
    engine::GameObject* Load(std::string_view name, engine::GameObject* node);

    std::vector<Follower> followers_;
};
