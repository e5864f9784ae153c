#include "level/endless_enemies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStart = 15000;

GameNode::EndlessAISettings Candidate(const char* name, float fromThousands, float toThousands) {
    GameNode::EndlessAISettings s;
    s.AIName = name;
    s.Area = {fromThousands, toThousands};
    s.HealthMultiplier = 1.5f;
    s.DamageMultiplier = 2;
    return s;
}

GameNode::EndlessAIMaxPerDistance Step(float toThousands, int step) {
    GameNode::EndlessAIMaxPerDistance m;
    m.Area = {0, toThousands};
    m.MaxCount = step;
    return m;
}

// Two segments spanning [from, to] past the endless start, each rising by `rise`.
std::vector<GameNode::GroundNode> Ground(float from, float to, float rise = 30) {
    std::vector<GameNode::GroundNode> grounds(2);
    const float half = (to - from) / 2;
    for (int i = 0; i < 2; ++i) {
        grounds[i].position = {kStart + from + half * static_cast<float>(i), rise * static_cast<float>(i)};
        grounds[i].P1 = {half / 3, 0};
        grounds[i].P2 = {2 * half / 3, rise};
        grounds[i].P3 = {half, rise};
    }
    return grounds;
}

std::vector<GameNode::EnemyNode> Place(const GameNode::EndlessAIs& rules, const std::vector<GameNode::GroundNode>& grounds,
                                       const std::vector<std::string>& bosses, float start, engine::Random& random) {
    std::vector<GameNode::EnemyNode> placed;
    PlaceEndlessEnemies(rules, grounds, bosses, start, random, placed);
    return placed;
}

}  // namespace

// The generator reuses one list for every pattern.
TEST(EndlessEnemies, ThePatternsListStartsEmpty) {
    GameNode::EndlessAIs rules;
    rules.settings = {Candidate("Dcr_Enemy_01", 1, 3)};
    rules.maxPerDistance = {Step(3, 150)};
    engine::Random random(3);
    std::vector<GameNode::EnemyNode> placed(3);
    PlaceEndlessEnemies(rules, Ground(2000, 2600), {}, kStart, random, placed);
    EXPECT_EQ(placed.size(), 4u);
}

TEST(EndlessEnemies, OnePerStepAlongTheSpanBetweenTenAnd89PercentOfTheirSegment) {
    GameNode::EndlessAIs rules;
    rules.settings = {Candidate("Dcr_Enemy_01", 1, 3)};
    rules.maxPerDistance = {Step(2, 400), Step(3, 150), Step(10, 50)};
    const auto grounds = Ground(2000, 2600);
    engine::Random random(3);
    const auto enemies = Place(rules, grounds, {}, kStart, random);

    ASSERT_EQ(enemies.size(), 4u);
    const float slots[] = {2000, 2150, 2300, 2450};
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const auto& e = enemies[i];
        // 2300 is no segment's inside (both exclude their ends), so it falls back to the first.
        const auto& segment = grounds[slots[i] <= 2300 ? 0 : 1];
        bool onCurve = false;
        for (int t = 10; t <= 89; ++t) {
            const engine::Vec2 p = segment.CurvePoint(static_cast<float>(t) / 100) + segment.position + engine::Vec2{0, 10};
            onCurve = onCurve || (std::abs(p.x - e.position.x) < 1e-3f && std::abs(p.y - e.position.y) < 1e-3f);
        }
        EXPECT_TRUE(onCurve) << i;
        EXPECT_EQ(e.name, "Dcr_Enemy_01");
        EXPECT_FLOAT_EQ(e.healthMultipl, 1.5f);
        EXPECT_FLOAT_EQ(e.damageMultipl, 2);
    }
    EXPECT_TRUE(std::is_sorted(enemies.begin(), enemies.end(), GameNode::PositionComparer{}));
}

TEST(EndlessEnemies, StepIsTheFirstRuleReachingThePatternsEnd) {
    GameNode::EndlessAIs rules;
    rules.maxPerDistance = {Step(2, 400), Step(3, 150), Step(10, 0)};
    const std::pair<float, int> cases[] = {{1999, 400}, {2000, 400}, {2001, 150}, {3000, 150},
                                           {5000, 100},  // a step of 0 would never end
                                           {20000, 100}};
    for (auto [end, step] : cases) EXPECT_EQ(EndlessEnemyStep(rules, kStart + end, kStart), step) << end;
}

TEST(EndlessEnemies, CandidatesMustLieStrictlyInsideTheirStretch) {
    struct Case {
        float from, to;
        bool placed;
    };
    for (Case c : {Case{1001, 1999, true}, Case{1000, 1500, false}, Case{1500, 2000, false}}) {
        GameNode::EndlessAIs rules;
        rules.settings = {Candidate("Dcr_Enemy_01", 1, 2)};
        engine::Random random(5);
        EXPECT_EQ(!Place(rules, Ground(c.from, c.to), {}, kStart, random).empty(), c.placed) << c.from;
    }
}

TEST(EndlessEnemies, AtMostOneBossPerPatternAndTallEnemiesStandHigher) {
    GameNode::EndlessAIs rules;
    rules.settings = {Candidate("Dcr_Senti_01", 0, 5), Candidate("Boss_Two", 0, 5)};
    rules.maxPerDistance = {Step(5, 10)};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random random(seed);
        const auto enemies = Place(rules, Ground(100, 1100), {"Dcr_Senti_01", "Boss_Two"}, kStart, random);
        EXPECT_EQ(enemies.size(), 1u) << seed;  // bosses only: placement ends after the first
    }

    rules.settings.push_back(Candidate("Dcr_Enemy_02", 0, 5));
    engine::Random random(9);
    const auto enemies =
        Place(rules, Ground(100, 1100, 0), {"Dcr_Senti_01", "Boss_Two"}, kStart, random);
    EXPECT_EQ(enemies.size(), 100u);
    EXPECT_LE(std::count_if(enemies.begin(), enemies.end(), [](const auto& e) { return e.name != "Dcr_Enemy_02"; }), 1);
    for (const auto& e : enemies) {
        const bool tall = e.name == "Dcr_Enemy_02" || e.name == "Dcr_Senti_01";
        EXPECT_FLOAT_EQ(e.position.y, tall ? 20.0f : 10.0f) << e.name;
    }
}
