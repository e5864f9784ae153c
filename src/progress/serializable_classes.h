// Records of older level files. No operation of the game reads them; they are kept so that
// those files still have a type to read into.
#pragma once

#include "engine/core/vector.h"
#include "engine/xml/xml_traits.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SerializableClasses {

struct curve {
    static constexpr std::string_view kTypeName = "SerializableClasses+curve";

    engine::Vec2 P1;
    engine::Vec2 P2;
    engine::Vec2 P3;

    template <class V>
    void Visit(V& v) {
        v("P1", P1);
        v("P2", P2);
        v("P3", P3);
    }
};

struct item {
    static constexpr std::string_view kTypeName = "SerializableClasses+item";

    float x = 0;
    float y = 0;
    float rotation = 0;
    std::optional<std::string> name;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
        v("rotation", rotation);
        v("name", name);
    }
};

struct Pattern {
    static constexpr std::string_view kTypeName = "SerializableClasses+Pattern";

    std::optional<std::string> name;
    std::vector<curve> ground;
    std::vector<item> items;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("ground", ground);
        v("items", items);
    }
};

struct LevelData {
    static constexpr std::string_view kTypeName = "SerializableClasses+LevelData";

    enum class Mission { Coins = 0, Kills = 1, Flips = 2, Time = 3, KillBoss = 4, Demolisher = 5, Place = 6 };

    int baseLevel = 0;
    int difficulty = 0;
    Mission mission = Mission::Coins;
    float target = 0;
    float reward = 0;
    std::optional<std::string> enemies;
    float enemies_delta = 0;

    LevelData() = default;
    LevelData(int baseLevel_, int difficulty_, Mission mission_, float target_, float reward_, std::string enemies_,
              float enemiesDelta)
        : baseLevel(baseLevel_),
          difficulty(difficulty_),
          mission(mission_),
          target(target_),
          reward(reward_),
          enemies(std::move(enemies_)),
          enemies_delta(enemiesDelta) {}

    template <class V>
    void Visit(V& v) {
        v("baseLevel", baseLevel);
        v("difficulty", difficulty);
        v("mission", mission);
        v("target", target);
        v("reward", reward);
        v("enemies", enemies);
        v("enemies_delta", enemies_delta);
    }
};

inline constexpr engine::xml::EnumName<LevelData::Mission> kMissionNames[] = {
    {LevelData::Mission::Coins, "Coins"},       {LevelData::Mission::Kills, "Kills"},
    {LevelData::Mission::Flips, "Flips"},       {LevelData::Mission::Time, "Time"},
    {LevelData::Mission::KillBoss, "KillBoss"}, {LevelData::Mission::Demolisher, "Demolisher"},
    {LevelData::Mission::Place, "Place"},
};

constexpr std::span<const engine::xml::EnumName<LevelData::Mission>> XmlEnumNames(LevelData::Mission) {
    return kMissionNames;
}

struct PackData {
    static constexpr std::string_view kTypeName = "SerializableClasses+PackData";

    std::vector<LevelData> levels;

    template <class V>
    void Visit(V& v) {
        v("levels", levels);
    }
};

}  // namespace SerializableClasses
