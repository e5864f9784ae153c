// The kinds of enemy; every kind but the boss behaves alike, and kills are counted by kind.
#pragma once

enum class EnemyType {
    none = 0,
    staticEnemy = 1,
    moveEnemy = 2,
    flyEnemy = 3,
    animalEnemy = 4,
    bossEnemy = 5,
};
