// Records that data files of the shop, the pack list and the fuel rules were once written in.
// The game reads none of them; they are kept so those files still have a type to read into.
#pragma once

#include "progress/serializable_classes.h"

#include <array>
#include <string_view>
#include <vector>

struct ShopData {
    static constexpr std::string_view kTypeName = "ShopData";
    int CarPrice = 0;
    std::array<int, 6> Armor{};
    std::array<int, 6> Engine{};
    std::array<int, 6> Nitro{};
    std::array<int, 4> Wheels{};
    std::array<int, 4> Absorbers{};
    std::array<int, 4> Weapons{};
    std::array<int, 8> Colors{};
    std::array<int, 4> Decals{};
    std::array<int, 4> Ram1{};
    std::array<int, 4> Ram2{};

    template <class V>
    void Visit(V& v) {
        v("CarPrice", CarPrice);
        v("Armor", Armor);
        v("Engine", Engine);
        v("Nitro", Nitro);
        v("Wheels", Wheels);
        v("Absorbers", Absorbers);
        v("Weapons", Weapons);
        v("Colors", Colors);
        v("Decals", Decals);
        v("Ram1", Ram1);
        v("Ram2", Ram2);
    }
};

struct GameData {
    static constexpr std::string_view kTypeName = "GameData";
    std::vector<SerializableClasses::PackData> packs;

    template <class V>
    void Visit(V& v) {
        v("packs", packs);
    }
};

// Written as "GameEnergy"; the name in code is the fuel store's.
struct GameEnergySettings {
    static constexpr std::string_view kTypeName = "GameEnergy";
    int maximum = 50;
    int eachStart = 5;
    int restoreTime = 3;
    std::array<int, 5> values{};
    std::array<int, 5> prices{};

    template <class V>
    void Visit(V& v) {
        v("maximum", maximum);
        v("eachStart", eachStart);
        v("restoreTime", restoreTime);
        v("values", values);
        v("prices", prices);
    }
};
