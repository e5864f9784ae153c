// The custom trip's switches, one per stage of the race's assembly, as the options scene shows
// them; Apply hands them to the next race (which turns them back to their defaults once built).
#pragma once

#include <array>
#include <string_view>

struct TripOptions {
    static constexpr std::size_t kCount = 14;
    static constexpr std::array<std::string_view, kCount> kNames{
        "useGround", "useDecor",    "useCollectible", "useObjects", "useTriggers", "useEnemies", "usePrefabs",
        "useCar",    "useGUI",      "useParallax",    "useShadows", "useScraps",   "usePool",    "useRocketsPool"};

    std::array<bool, kCount> on{true, true, true, true, true, true, true, true, true, true, true, true, true, true};

    void Apply() const;
};
