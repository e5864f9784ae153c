#include "level/enemy_holder.h"

#include "engine/core/game_object.h"

#include <algorithm>

void EnemyHolder::Fill(const std::vector<std::string>& names, const std::vector<std::string>& bosses) {
    for (const std::string& name : names) {
        engine::GameObject* enemy = placeholders_.Make(name, &gameObject());
        enemy->SetName(name);
        enemy->SetActive(false);
        enemies_.push_back(enemy);
        bosses_.push_back(std::find(bosses.begin(), bosses.end(), name) != bosses.end());
    }
}
