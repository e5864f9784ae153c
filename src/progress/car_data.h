// The upgrade curves of one vehicle, read from "CarSettings_<vehicle>": upgrade level n
// (1 to 5) reads element n - 1 of each curve.
#pragma once

#include <array>
#include <string_view>

struct CarData {
    static constexpr std::string_view kTypeName = "CarData";
    static constexpr int kLevels = 5;

    // Health for each armour level.
    std::array<float, kLevels> Health{};
    // Rocket damage for each launcher level.
    std::array<float, kLevels> Launcher{};
    // Seconds between rockets for each recharger level.
    std::array<float, kLevels> Reloader{};
    // Ram percentage for each ram level.
    std::array<float, kLevels> Ram{};

    template <class V>
    void Visit(V& v) {
        v("Health", Health);
        v("Launcher", Launcher);
        v("Reloader", Reloader);
        v("Ram", Ram);
    }
};
