#include "level/game_node_pattern.h"

#include "level/x_node.h"

namespace GameNode {

namespace {

template <typename T>
std::vector<T> CloneAll(const std::vector<T>& source) {
    std::vector<T> out;
    out.reserve(source.size());
    for (const T& node : source) out.push_back(node.Clone());
    return out;
}

template <typename T>
void MoveAll(std::vector<T>& nodes, engine::Vec2 offset) {
    for (T& node : nodes) MoveNode(node, offset);
}

}  // namespace

float PatternNode::Length() const {
    if (grounds.empty()) return 0;
    return grounds.back().endX() - grounds.front().startX();
}

float PatternNode::EndX() const { return grounds.empty() ? 0 : grounds.back().endX(); }

engine::Vec2 PatternNode::ExitPoint() const {
    if (grounds.empty()) return {};
    return grounds.back().position + grounds.back().P3;
}

void PatternNode::MoveBy(engine::Vec2 offset) {
    MoveAll(grounds, offset);
    MoveAll(decors, offset);
    for (ObjectNode& object : objects) {
        MoveNode(object, offset);
        MoveAll(object.decors, offset);
    }
    MoveAll(collectibles, offset);
    MoveAll(enemies, offset);
    MoveAll(triggers, offset);
    MoveAll(extraObjects, offset);
}

PatternNode PatternNode::Clone() const {
    PatternNode copy;
    copy.name = name;
    copy.isRandom = isRandom;
    copy.randomNames = randomNames;
    copy.grounds = CloneAll(grounds);
    copy.decors = CloneAll(decors);
    copy.objects = CloneAll(objects);
    copy.collectibles = CloneAll(collectibles);
    copy.enemies = CloneAll(enemies);
    copy.triggers = CloneAll(triggers);
    copy.extraObjects = CloneAll(extraObjects);
    return copy;
}

}  // namespace GameNode
