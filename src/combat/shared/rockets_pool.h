// The projectiles of every shooter, made before they are needed: one storage of instances per
// owner key (the car, the driver, each enemy gun). Firing takes a free one and activates it.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>
#include <vector>

class IItemBase;

namespace engine {
class GameObject;
}

class RocketsPool : public engine::Component {
public:
    static constexpr int kStorageSize = 35;
    static constexpr std::string_view kStoragePrefix = "Storage_";

    struct Item {
        std::string ItemName = "game_rocket1";
        float FlyTime = 10;
        float AngularSpeed = 0;
        float Speed = 100;
        float Damage = 50;
        float Impuls = 0;
        float Radius = 0;
        std::vector<IItemBase*> Storage;
    };

    // The scene's pool, or a new object "RocketPool" carrying one.
    static RocketsPool& instance();
    // Null while there is none.
    static RocketsPool* current();

    std::vector<Item> Items;

    // Takes up the storages the scene already holds under the pool's node.
    void Init();
    // Registers and fills the storage of `name` from the template `rocketName`; a known key is kept as it is.
    void Init(float _flyTime, float _angulerSpeed, float _speed, float dmg, float imp, float rad,
              std::string_view rocketName, std::string_view name);
    void Init(float _flyTime, float _angulerSpeed, float _speed, float dmg, float imp, float rad,
              const engine::GameObject& rocket, const engine::GameObject& owner);

    void UpdateModuleValues(float dmg, std::string_view name);
    // A free projectile of the key, or null when all are busy or the key is unknown.
    IItemBase* GetRocket(std::string_view name);
    IItemBase* GetRocket(const engine::GameObject& owner);
    // Every free projectile of the key.
    std::vector<IItemBase*> GetRockets(std::string_view name);

    void Awake() override;

private:
    Item* Find(std::string_view name);
};
