// The race scene's enemy templates, as the level generator and the enemy spawner see them.
#pragma once

#include <cstddef>

namespace engine {
class GameObject;
}

class IEnemyHolder {
public:
    virtual ~IEnemyHolder() = default;
    virtual std::size_t enemyCount() const = 0;
    // The template's scene object; its name is the enemy's name in pattern records.
    virtual engine::GameObject* enemy(std::size_t i) const = 0;
    // Whether the template's kind is boss.
    virtual bool isBoss(std::size_t i) const = 0;
};
