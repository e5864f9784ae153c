#include "level/endless_enemies.h"

#include <algorithm>

namespace {

constexpr int kDefaultStep = 100;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The segment whose span holds x strictly, else the first.
const GameNode::GroundNode& SegmentAt(const std::vector<GameNode::GroundNode>& grounds, float x) {
    for (const GameNode::GroundNode& g : grounds)
        if (g.startX() < x && x < g.endX()) return g;
    return grounds.front();
}

// These stand taller and are lifted further.
bool IsTallEnemy(const std::string& name) { return name == "Dcr_Enemy_02" || name == "Dcr_Senti_01"; }

}  // namespace

int EndlessEnemyStep(const GameNode::EndlessAIs& rules, float maxX, float endlessStartX) {
    for (const GameNode::EndlessAIMaxPerDistance& rule : rules.maxPerDistance)
        if (maxX - endlessStartX <= rule.Area.y * 1000) {
            // A step that does not advance would never end the placement.
            return rule.MaxCount > 0 ? rule.MaxCount : kDefaultStep;
        }
    return kDefaultStep;
}

void PlaceEndlessEnemies(const GameNode::EndlessAIs& rules, const std::vector<GameNode::GroundNode>& grounds,
                         const std::vector<std::string>& bossNames, float endlessStartX, engine::Random& random,
                         std::vector<GameNode::EnemyNode>& placed) {
    placed.clear();
    if (grounds.empty()) return;
    float minX = grounds.front().startX();
    const float maxX = grounds.back().endX();
    const int step = EndlessEnemyStep(rules, maxX, endlessStartX);

    // Candidates are counted and then found again by their place in the rules, so that no list is built.
    const float fromStart = minX - endlessStartX;
    const float toEnd = maxX - endlessStartX;
    const auto isCandidate = [&](const GameNode::EndlessAISettings& s) {
        return fromStart > s.Area.x * 1000 && toEnd < s.Area.y * 1000;
    };
    const auto isNonBoss = [&](const GameNode::EndlessAISettings& s) {
        return isCandidate(s) && !Contains(bossNames, s.AIName);
    };
    const auto candidates = std::count_if(rules.settings.begin(), rules.settings.end(), isCandidate);
    const auto nonBosses = std::count_if(rules.settings.begin(), rules.settings.end(), isNonBoss);
    if (candidates == 0) return;

    bool bossPlaced = false;
    while (minX < maxX) {
        const auto count = bossPlaced ? nonBosses : candidates;
        if (count == 0) break;
        int index = random.Range(0, static_cast<int>(count));
        const GameNode::EndlessAISettings* pick = nullptr;
        for (const GameNode::EndlessAISettings& s : rules.settings)
            if ((bossPlaced ? isNonBoss(s) : isCandidate(s)) && index-- == 0) {
                pick = &s;
                break;
            }
        const GameNode::EndlessAISettings& chosen = *pick;
        const GameNode::GroundNode& segment = SegmentAt(grounds, minX);
        const float u = static_cast<float>(random.Range(10, 90)) / 100.0f;
        engine::Vec2 point = segment.CurvePoint(u) + segment.position + engine::Vec2{0, 10};
        if (IsTallEnemy(chosen.AIName)) point += {0, 10};

        GameNode::EnemyNode& enemy = placed.emplace_back();
        enemy.name = chosen.AIName;
        enemy.position = point;
        enemy.rotation = 0;
        enemy.healthMultipl = chosen.HealthMultiplier;
        enemy.damageMultipl = chosen.DamageMultiplier;
        if (Contains(bossNames, chosen.AIName)) bossPlaced = true;
        minX += static_cast<float>(step);
    }
    std::sort(placed.begin(), placed.end(), GameNode::PositionComparer{});
}
