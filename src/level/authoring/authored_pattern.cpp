#include "level/authoring/authored_pattern.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/terrain/hill_segment.h"

namespace {

engine::Vec2 StartOf(const engine::HillSegment& s) { return s.gameObject().transform().position().xy(); }

}  // namespace

std::vector<engine::HillSegment*> AuthoredPattern::Segments() const {
    std::vector<engine::HillSegment*> segments;
    gameObject().GetComponentsInChildren(segments, true);
    return segments;
}

engine::Vec2 AuthoredPattern::leftPosition() {
    if (left_) return *left_;
    const auto segments = Segments();
    if (segments.empty()) {
        if (!isRandom) engine::Log::Error("Can't find left position of pattern: {}", gameObject().name());
        left_ = engine::Vec2{};
        return *left_;
    }
    engine::Vec2 value = segments.front()->worldEnd();
    for (const engine::HillSegment* s : segments)
        if (StartOf(*s).x < value.x) value = StartOf(*s);
    left_ = value;
    return value;
}

engine::Vec2 AuthoredPattern::rightPosition() {
    if (right_) return *right_;
    const auto segments = Segments();
    if (segments.empty()) {
        if (!isRandom) engine::Log::Error("Can't find right position of pattern: {}", gameObject().name());
        right_ = engine::Vec2{};
        return *right_;
    }
    engine::Vec2 value = segments.front()->worldEnd();
    for (const engine::HillSegment* s : segments)
        if (s->worldEnd().x > value.x) value = s->worldEnd();
    right_ = value;
    return value;
}

void AuthoredPattern::Awake() {
    PatternName = gameObject().name();
    size = rightPosition() - leftPosition();
}
