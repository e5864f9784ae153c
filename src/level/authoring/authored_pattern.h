// The root of an authored pattern scene: hill ground segments and marked children below it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class HillSegment;
}

class AuthoredPattern : public engine::Component {
public:
    // Set to the object's name when the component is created.
    std::string PatternName;
    // Stands for a random choice among RandomPatternNames and has no content of its own.
    bool isRandom = false;
    std::vector<std::string> RandomPatternNames;
    // rightPosition - leftPosition, set when the component is created.
    engine::Vec2 size;

    // World start point of the leftmost ground segment; computed on first read and kept.
    // Without any segment (0, 0), with an error line unless the pattern is random.
    engine::Vec2 leftPosition();
    // World end point of the segment that ends furthest right; as leftPosition otherwise.
    engine::Vec2 rightPosition();

    // Every hill segment below the pattern, inactive ones included, in hierarchy order.
    std::vector<engine::HillSegment*> Segments() const;

    void Awake() override;

private:
    std::optional<engine::Vec2> left_;
    std::optional<engine::Vec2> right_;
};
