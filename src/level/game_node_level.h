// An ordered list of pattern names: the campaign order, or the endless run's pool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace GameNode {

struct LevelNode {
    static constexpr std::string_view kTypeName = "GameNode+LevelNode";

    std::vector<std::string> patternNames;

    template <class V>
    void Visit(V& v) {
        v("patternNames", patternNames);
    }
};

}  // namespace GameNode
