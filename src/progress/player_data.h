// The driver's equipment values, read from "PlayerSettings": a health bonus per kind of
// clothing and the gun levels (level n reads Bullets[n - 1]; level 6 is the super gun).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

struct PlayerData {
    static constexpr std::string_view kTypeName = "PlayerData";

    struct Bullet {
        static constexpr std::string_view kTypeName = "PlayerData+Bullet";
        float magazineCapacity = 0;
        float number = 0;
        float dmg = 0;
        // Seconds between shots.
        float delay = 0;

        template <class V>
        void Visit(V& v) {
            v("magazineCapacity", magazineCapacity);
            v("number", number);
            v("dmg", dmg);
            v("delay", delay);
        }
    };

    float Hat = 0;
    float Jacket = 0;
    float Strap = 0;
    float Pants = 0;
    float Footwear = 0;
    // What the file holds replaces these; an entry may be absent.
    std::vector<std::optional<Bullet>> Bullets = std::vector<std::optional<Bullet>>(5);

    // The gun record for a level from 1, or nothing when the file has none for it.
    const Bullet* GunLevel(int level) const {
        if (level < 1 || static_cast<std::size_t>(level) > Bullets.size()) return nullptr;
        const auto& entry = Bullets[static_cast<std::size_t>(level - 1)];
        return entry ? &*entry : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("Hat", Hat);
        v("Jacket", Jacket);
        v("Strap", Strap);
        v("Pants", Pants);
        v("Footwear", Footwear);
        v("Bullets", Bullets);
    }
};
