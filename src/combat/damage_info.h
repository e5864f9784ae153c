// The payload of the "AddDamage" message: how much, and what dealt it.
#pragma once

struct DamageInfo {
    enum class Type { bullet = 0, rocket = 1 };

    float dmg = 0;
    Type _type = Type::bullet;
};
