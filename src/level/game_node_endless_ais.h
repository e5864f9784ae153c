// The enemy rules of the endless run: which enemies may appear on which stretch, and how far
// apart. Stretches are in thousands of distance units past the endless start.
#pragma once

#include "engine/core/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameNode {

struct EndlessAISettings {
    static constexpr std::string_view kTypeName = "GameNode+EndlessAISettings";

    std::string AIName = "Name";
    engine::Vec2 Area;
    float HealthMultiplier = 1;
    float DamageMultiplier = 1;
    // Every candidate of a stretch is equally likely; kept for the data files.
    float AppearenceProbability = 0.5f;

    template <class V>
    void Visit(V& v) {
        v("AIName", AIName);
        v("Area", Area);
        v("HealthMultiplier", HealthMultiplier);
        v("DamageMultiplier", DamageMultiplier);
        v("AppearenceProbability", AppearenceProbability);
    }
};

struct EndlessAIMaxPerDistance {
    static constexpr std::string_view kTypeName = "GameNode+EndlessAIMaxPerDistance";

    // Only y is read: the end of the stretch it governs.
    engine::Vec2 Area;
    // The x distance between two consecutive enemies on a pattern of that stretch.
    int MaxCount = 1;

    template <class V>
    void Visit(V& v) {
        v("Area", Area);
        v("MaxCount", MaxCount);
    }
};

struct EndlessAIs {
    static constexpr std::string_view kTypeName = "GameNode+EndlessAIs";
    // The text asset holding the rules.
    static constexpr std::string_view kAssetName = "patterns/EndlessAIs";

    std::vector<EndlessAISettings> settings;
    std::vector<EndlessAIMaxPerDistance> maxPerDistance;

    template <class V>
    void Visit(V& v) {
        v("settings", settings);
        v("maxPerDistance", maxPerDistance);
    }
};

}  // namespace GameNode
