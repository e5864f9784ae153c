// The race scene's enemy templates by name, made when the scene is built: each from the
// template of that name, or a plain stand-in while none is registered.
#pragma once

#include "engine/core/component.h"
#include "level/enemy_holder_interface.h"
#include "level/placeholder_objects.h"

#include <string>
#include <vector>

class EnemyHolder : public engine::Component, public IEnemyHolder {
public:
    // Makes the enemies as inactive children.
    void Fill(const std::vector<std::string>& names, const std::vector<std::string>& bosses);

    std::size_t enemyCount() const override { return enemies_.size(); }
    engine::GameObject* enemy(std::size_t i) const override { return enemies_[i]; }
    bool isBoss(std::size_t i) const override { return bosses_[i]; }

private:
    std::vector<engine::GameObject*> enemies_;
    std::vector<bool> bosses_;
    PlaceholderObjects placeholders_;
};
