#include "level_fixture.h"

#include "engine/render/camera.h"
#include "level/pattern_names.h"

#include <algorithm>
#include <set>

namespace {

using Names = std::vector<std::string>;

int CountOf(const Names& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST_F(LevelTest, FinishLeavesOutTheTutorialForBothLevelTypes) {
    for (GameScene type : {GameScene::Trip, GameScene::TripEndless}) {
        NewGenerator();
        generator->allPatterns = {FlatPattern("Pattern_Tutorial_01", {400}), FlatPattern("A", {600, 400}),
                                  FlatPattern("B", {1200})};
        generator->levelNode.patternNames = {"Pattern_Tutorial_01", "A", "B"};
        generator->endlessLevelNode.patternNames = {"A", "B"};
        EXPECT_FLOAT_EQ(generator->BuildLevel(type), 2120) << SceneName(type);
    }
}

TEST_F(LevelTest, StartsDisabledAndIsTheInstanceOnlyOnceBuilt) {
    EXPECT_FALSE(generator->enabled());
    EXPECT_EQ(LevelGenerator::instance(), nullptr);
    generator->BuildLevel(GameScene::Trip);
    EXPECT_EQ(LevelGenerator::instance(), generator);
    generator->SetEnabled(false);
    EXPECT_EQ(LevelGenerator::instance(), nullptr);
}

TEST_F(LevelTest, PatternsChainEndToStartAndTheLibraryStaysAsAuthored) {
    GameNode::PatternNode climb = FlatPattern("Climb", {300});
    climb.grounds[0].P3 = {300, 20};
    generator->allPatterns = {climb};
    generator->levelNode.patternNames = {"Climb", "Climb", "Climb"};
    generator->Init(true, true, true, true, true, true, true);
    generator->BuildLevel(GameScene::Trip);
    PlaceNext(2);

    ASSERT_EQ(spawners.ground.received.size(), 3u);
    const engine::Vec2 starts[] = {{-80, 0}, {220, 20}, {520, 40}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(spawners.ground.received[i].position, starts[i]);
        EXPECT_EQ(spawners.enemies.received[i].position, starts[i] + engine::Vec2(10, 5));
        EXPECT_EQ(spawners.decor.received[i].position, starts[i] + engine::Vec2(5, 1));
        EXPECT_FLOAT_EQ(generator->levelPatterns[i].minX, starts[i].x);
        EXPECT_FLOAT_EQ(generator->levelPatterns[i].maxX, starts[i].x + 300);
    }
    EXPECT_EQ(generator->lastPosition, engine::Vec2(820, 60));
    EXPECT_EQ(generator->allPatterns[0].grounds[0].position, engine::Vec2(0, 0));
    EXPECT_EQ(generator->allPatterns[0].enemies[0].position, engine::Vec2(10, 5));
}

TEST_F(LevelTest, BonusPatternOnceTheTrackPassesABestDistanceAbove500) {
    struct Case {
        int best;
        int bonusAt;  // index in placement order, or -1 for none
    };
    for (Case c : {Case{500, -1}, Case{501, 2}, Case{900, 4}}) {
        NewGenerator();
        Progress::statistics().distanceMaxReached = c.best;
        generator->allPatterns = {FlatPattern("A", {150, 150}), FlatPattern("Pattern_Platform_01", {200})};
        generator->levelNode.patternNames = Names(12, "A");
        generator->BuildLevel(GameScene::Trip);
        PlaceNext(10);

        const Names placed = Placed();
        const auto bonus = std::find(placed.begin(), placed.end(), "Pattern_Platform_01");
        SCOPED_TRACE(c.best);
        EXPECT_EQ(CountOf(placed, "Pattern_Platform_01"), c.bonusAt < 0 ? 0 : 1);
        if (c.bonusAt >= 0) {
            EXPECT_EQ(bonus - placed.begin(), c.bonusAt);
            EXPECT_GT(generator->levelPatterns[c.bonusAt].minX, static_cast<float>(c.best));
            EXPECT_LE(generator->levelPatterns[c.bonusAt - 1].minX, static_cast<float>(c.best));
            EXPECT_TRUE(generator->levelPatterns[c.bonusAt].isSkipped);
        }
    }
}

TEST_F(LevelTest, TutorialLoopsUntilItsHintEndsTheLoopAndIsDroppedOnceShown) {
    struct Case {
        bool shown;
        Names expected;
    };
    const Case cases[] = {
        {true, {"A", "B", "C", "B"}},
        {false, {"A", "Race_tutorial", "Race_tutorial", "Race_tutorial"}},
    };
    for (const Case& c : cases) {
        NewGenerator();
        spawners.enemies.received.clear();
        Progress::tutorial().isRaceShown = c.shown;
        generator->allPatterns = {FlatPattern("A", {100}), FlatPattern("Race_tutorial", {100}),
                                  FlatPattern("B", {100}), FlatPattern("C", {100})};
        generator->levelNode.patternNames = {"A", "Race_tutorial", "B", "C", "B"};
        generator->Init(false, false, false, false, false, true, false);
        generator->BuildLevel(GameScene::Trip);
        PlaceNext(3);
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Placed(), c.expected);
        if (!c.shown) {
            // Looping tutorial copies count for nothing and bring no enemies of their own.
            for (int i = 1; i < 4; ++i) EXPECT_TRUE(generator->levelPatterns[i].isSkipped);
            EXPECT_EQ(spawners.enemies.received.size(), 1u);
            LevelGenerator::SetLoopPattern(false);
            PlaceNext(1);
            EXPECT_EQ(Placed().back(), "B");
            EXPECT_FALSE(generator->levelPatterns.back().isSkipped);
        }
    }
}

TEST_F(LevelTest, BossStagesAlreadyPassedAreLeftOutButCounted) {
    Progress::game().bossLevel = 2;
    const std::string boss(kBossPatternName);
    generator->allPatterns = {FlatPattern("A", {100}), FlatPattern(boss, {250, 250}), FlatPattern("B", {100}),
                              FlatPattern("C", {100}), FlatPattern("D", {100})};
    generator->levelNode.patternNames = {"A", boss, "B", boss, "C", boss, "D"};
    generator->BuildLevel(GameScene::Trip);
    PlaceNext(4);

    EXPECT_EQ(Placed(), (Names{"A", "B", "C", boss, "D"}));
    EXPECT_EQ(generator->bossesSkipped, 3);
    EXPECT_FLOAT_EQ(generator->skippedBossesDistance, 1000);
    // Past the start everything counts, plus the two stages left out.
    EXPECT_FLOAT_EQ(LevelGenerator::DistanceWithoutBonusAndLoop(150), 1150);
}

TEST_F(LevelTest, RaceDistanceLeavesOutSkippedSpans) {
    EXPECT_FLOAT_EQ(LevelGenerator::DistanceWithoutBonusAndLoop(1700), 1700);  // no generator yet

    generator->BuildLevel(GameScene::Trip);
    generator->levelPatterns = {{"A", 500, 1000, false}, {"Bonus", 1000, 1500, true}, {"B", 1500, 2000, false}};
    const std::pair<float, float> cases[] = {{900, 900}, {1000, 1000}, {1200, 1000}, {1500, 1000}, {1700, 1200}};
    for (auto [x, expected] : cases) EXPECT_FLOAT_EQ(LevelGenerator::DistanceWithoutBonusAndLoop(x), expected) << x;
}

TEST_F(LevelTest, EndlessPoolPlacesTheOpeningOnceThenCyclesOneShuffledOrder) {
    auto run = [&](std::uint64_t seed) {
        engine().seeds().Reset(seed);
        NewGenerator();
        for (const char* n : {"Open", "a", "b", "c", "d"}) generator->allPatterns.push_back(FlatPattern(n, {100}));
        generator->endlessLevelNode.patternNames = {"Open", "a", "b", "c", "d"};
        generator->BuildLevel(GameScene::TripEndless);
        PlaceNext(12);
        return Placed();
    };
    const Names placed = run(77);
    ASSERT_EQ(placed.size(), 13u);
    EXPECT_EQ(CountOf(placed, "Open"), 1);
    EXPECT_EQ(placed[0], "Open");
    const Names order(placed.begin() + 1, placed.begin() + 5);
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), (std::set<std::string>{"a", "b", "c", "d"}));
    for (int i = 5; i < 13; ++i) EXPECT_EQ(placed[i], order[(i - 1) % 4]);
    EXPECT_FLOAT_EQ(generator->levelPatterns[0].minX, -80 + LevelGenerator::kEndlessStartX);

    EXPECT_EQ(run(77), placed);
    std::set<Names> orders;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) orders.insert(run(seed));
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(LevelTest, EndlessRunTakesItsEnemiesFromTheRulesNotFromThePatterns) {
    for (const char* n : {"Open", "a"}) generator->allPatterns.push_back(FlatPattern(n, {300, 300}));
    generator->endlessLevelNode.patternNames = {"Open", "a"};
    generator->Init(false, false, false, false, false, true, false);
    generator->BuildLevel(GameScene::TripEndless);
    PlaceNext(3);
    for (const auto& e : spawners.enemies.received) EXPECT_NE(e.position.y, 5.0f) << e.name;
    EXPECT_FALSE(spawners.enemies.received.empty());
}

TEST_F(LevelTest, SetLoopPatternRepeatsTheCurrentPatternAndPausesTheDistance) {
    int paused = 0, resumed = 0;
    const engine::Subscription p = LevelGenerator::OnDistancePaused.Subscribe([&] { ++paused; });
    const engine::Subscription r = LevelGenerator::OnDistanceResumed.Subscribe([&] { ++resumed; });

    LevelGenerator::SetLoopPattern(true);  // no generator yet: nothing happens
    EXPECT_EQ(paused, 0);

    generator->allPatterns = {FlatPattern("A", {100}), FlatPattern("B", {100}), FlatPattern("C", {100})};
    generator->levelNode.patternNames = {"A", "B", "C"};
    generator->BuildLevel(GameScene::Trip);
    PlaceNext(1);
    LevelGenerator::SetLoopPattern(true);
    PlaceNext(2);
    LevelGenerator::SetLoopPattern(false);
    PlaceNext(1);
    EXPECT_EQ(Placed(), (Names{"A", "B", "B", "B", "C"}));
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(LevelTest, AMissingPatternWritesOneErrorAndAddsNothing) {
    generator->allPatterns = {FlatPattern("A", {100})};
    generator->levelNode.patternNames = {"Nowhere"};
    generator->Init(true, true, true, true, true, true, true);
    generator->BuildLevel(GameScene::Trip);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Error! Not found pattern Nowhere"));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(generator->levelPatterns.empty());
    EXPECT_EQ(spawners.ground.calls, 0);
    EXPECT_EQ(generator->lastPosition, generator->startDX);
}

TEST_F(LevelTest, AddsAPatternWhenTheTrackEndsWithin100OfTheViewsRightEdge) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    generator->followCamera = camera;
    generator->allPatterns = {FlatPattern("A", {300})};
    generator->levelNode.patternNames = Names(5, "A");
    generator->BuildLevel(GameScene::Trip);  // the track now ends at 220

    const float atLimit = 220 - 100 - camera->halfWidth();
    cameraObject->transform().SetPosition({atLimit, 0, 0});
    Frames(1);
    EXPECT_EQ(generator->levelPatterns.size(), 1u);

    cameraObject->transform().SetPosition({atLimit + 4000, 0, 0});
    Frames(1);
    EXPECT_EQ(generator->levelPatterns.size(), 2u);  // one per frame, though the view is further on
    Frames(1);
    EXPECT_EQ(generator->levelPatterns.size(), 3u);
    Frames(3);
    EXPECT_EQ(generator->levelPatterns.size(), 5u);  // the list has run out
}

TEST_F(LevelTest, InitMakesEachSwitchedOnSpawnerOnce) {
    generator->enemyHolder = nullptr;
    generator->Init(true, false, true, false, false, true, false);
    generator->Init(true, true, true, true, true, true, true);

    struct Expected {
        const char* child;
        Names templates;
        float distance;
        int stackLength;
    };
    const Expected expected[] = {
        {"_ground", {"Ground"}, 100, 20},          {"_collectible", {"Object_Collectible"}, 20, 40},
        {"_enemies", {}, 50, 0},                   {"_decor", {"Object_Decor"}, 40, 20},
        {"_simpleObjects", {"Object_Dynamic"}, 40, 20}, {"_triggers", {"Object_Trigger"}, 20, 5},
        {"_extraObjects", {"Dcr_Bonus_Candy"}, 20, 0},
    };
    ASSERT_EQ(spawners.setups.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const SpawnerSetup& s = spawners.setups[i];
        EXPECT_EQ(s.parent->name(), expected[i].child);
        EXPECT_EQ(s.parent->parent(), object_);
        EXPECT_EQ(s.templates, expected[i].templates) << expected[i].child;
        EXPECT_FLOAT_EQ(s.distance, expected[i].distance) << expected[i].child;
        EXPECT_EQ(s.stackLength, expected[i].stackLength) << expected[i].child;
    }
}
