// The cheat that brings the boss forward in a campaign race: the next pattern placed is the boss
// pattern the player would meet next, whatever boss stages are already passed.
#include "devtools/progress_cheats.h"
#include "level/level_fixture.h"
#include "level/pattern_names.h"

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class BossJumpTest : public LevelTest {};

TEST_F(BossJumpTest, TheBossPatternComesNextAfterTheJump) {
    const std::string boss(kBossPatternName);
    struct Case {
        const char* name;
        int bossLevel;
        GameScene type;
        Names list;
        bool jumps;
        Names placed;  // after the first pattern, the next two
    };
    const Case cases[] = {
        {"first stage", 0, GameScene::Trip, {"A", "B", "C", boss, "D"}, true, {"A", boss, "D"}},
        {"a stage passed: the second boss", 1, GameScene::Trip, {"A", "B", boss, "C", boss, "D"}, true,
         {"A", boss, "D"}},
        {"every stage passed", 2, GameScene::Trip, {"A", "B", boss, "C", boss, "D"}, false, {"A", "B", "C"}},
        {"no boss in the list", 0, GameScene::Trip, {"A", "B", "C", "D"}, false, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        NewGenerator();
        Frames(1);
        Progress::game().bossLevel = c.bossLevel;
        generator->allPatterns = {FlatPattern("A", {100}), FlatPattern("B", {100}), FlatPattern("C", {100}),
                                  FlatPattern("D", {100}), FlatPattern(boss, {250})};
        generator->levelNode.patternNames = c.list;
        generator->BuildLevel(c.type);
        EXPECT_EQ(progress_cheats::JumpToBossPattern(*generator), c.jumps) << c.name;
        PlaceNext(2);
        EXPECT_EQ(Placed(), c.placed) << c.name;
    }
}

TEST_F(BossJumpTest, AnEndlessRunHasNoBossPatternToJumpTo) {
    const std::string boss(kBossPatternName);
    generator->allPatterns = {FlatPattern("A", {100}), FlatPattern(boss, {250})};
    generator->levelNode.patternNames = {"A", boss};
    generator->endlessLevelNode.patternNames = {"A"};
    generator->BuildLevel(GameScene::TripEndless);
    EXPECT_FALSE(progress_cheats::JumpToBossPattern(*generator));
    EXPECT_EQ(generator->levelNode.patternNames, (Names{"A", boss}));
}

}  // namespace
