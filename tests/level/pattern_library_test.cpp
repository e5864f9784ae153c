#include "engine/core/assets.h"
#include "engine/engine_fixture.h"
#include "engine/xml/xml.h"
#include "level/game_node.h"
#include "level/pattern_library.h"
#include "level/pattern_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

std::string PatternText(const std::string& name, const std::string& groundX) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<PatternNode xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <name>)" + name + R"(</name>
  <grounds><GroundNode><P3><x>)" + groundX + R"(</x><y>0</y></P3></GroundNode></grounds>
</PatternNode>)";
}

class PatternLibraryFiles : public EngineTest {
protected:
    PatternLibraryFiles() {
        root_ = std::filesystem::temp_directory_path() / ("dustrun-patterns-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "patterns");
    }
    ~PatternLibraryFiles() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& file, const std::string& text) { std::ofstream(root_ / "patterns" / file) << text; }

    std::filesystem::path root_;
};

using PatternLibraryShipped = EngineTest;

}  // namespace

TEST_F(PatternLibraryShipped, TheShippedPatternsAndListsAllRead) {
    const PatternLibrary library = PatternLibrary::Read(engine::Assets());
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
    ASSERT_GE(library.patterns.size(), 6u);
    EXPECT_FALSE(library.campaign.patternNames.empty());
    EXPECT_FALSE(library.endlessPool.patternNames.empty());

    auto has = [&](auto predicate) {
        for (const auto& p : library.patterns)
            if (predicate(p.name)) return true;
        return false;
    };
    EXPECT_TRUE(has(IsTutorialPattern));
    EXPECT_TRUE(has(IsBonusPattern));
    EXPECT_TRUE(has(IsBossPattern));
    for (const auto* list : {&library.campaign, &library.endlessPool})
        for (const std::string& name : list->patternNames)
            EXPECT_TRUE(has([&](const std::string& n) { return n == name; })) << name;

    GameNode::EndlessAIs rules;
    GameNode::ScrapsDynamicSettings scraps;
    const engine::Assets assets;
    EXPECT_TRUE(engine::xml::Deserialize(assets.LoadText(GameNode::EndlessAIs::kAssetName).value_or(""), rules));
    EXPECT_TRUE(engine::xml::Deserialize(assets.LoadText(GameNode::ScrapsDynamicSettings::kAssetName).value_or(""), scraps));
    EXPECT_FALSE(rules.settings.empty());
    EXPECT_FALSE(rules.maxPerDistance.empty());
    EXPECT_FALSE(scraps.list.empty());
}

TEST_F(PatternLibraryFiles, UnusableFilesAreLeftOutWithOneErrorEach) {
    Write("Pattern_Good.xml", PatternText("Pattern_Good", "300"));
    Write("Pattern_Broken.xml", PatternText("Pattern_Broken", "300").substr(0, 120));
    Write("Pattern_NoGround.xml", R"(<?xml version="1.0" encoding="utf-8"?><PatternNode><name>Pattern_NoGround</name></PatternNode>)");
    Write("Pattern_Infinite.xml", PatternText("Pattern_Infinite", "INF"));
    Write("Pattern_NotANumber.xml", PatternText("Pattern_NotANumber", "NaN"));
    Write("Pattern_Words.xml", PatternText("Pattern_Words", "far"));
    Write("Level.xml", R"(<?xml version="1.0" encoding="utf-8"?><LevelNode><patternNames><string>Pattern_Good</string></patternNames></LevelNode>)");

    const PatternLibrary library = PatternLibrary::Read(engine::Assets({root_}));
    ASSERT_EQ(library.patterns.size(), 1u);
    EXPECT_EQ(library.patterns[0].name, "Pattern_Good");
    EXPECT_EQ(library.campaign.patternNames, (std::vector<std::string>{"Pattern_Good"}));

    for (const char* file : {"Pattern_Broken.xml", "Pattern_NoGround.xml", "Pattern_Infinite.xml",
                             "Pattern_NotANumber.xml", "Pattern_Words.xml"}) {
        int lines = 0;
        for (const auto& line : log_.lines) lines += line.level == engine::LogLevel::Error && line.text.find(file) != std::string::npos;
        EXPECT_EQ(lines, 1) << file;
    }
    // The missing endless list is the one other error.
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 6);
    EXPECT_TRUE(library.endlessPool.patternNames.empty());
}

// Finite numbers Box2D cannot take (mass data, time of impact) are refused while the file is read.
TEST_F(PatternLibraryFiles, NumbersOutsideSaneRangesRefuseTheFileWithOneErrorNamingIt) {
    struct Case {
        const char* file;
        void (*edit)(GameNode::PatternNode&);
        bool refused;
    };
    const Case cases[] = {
        {"Pattern_Plain.xml", [](GameNode::PatternNode&) {}, false},
        {"Pattern_FarGround.xml", [](GameNode::PatternNode& p) { p.grounds[0].P2.y = -1e30f; }, true},
        {"Pattern_FarPlace.xml", [](GameNode::PatternNode& p) { p.grounds[0].position.x = 2e5f; }, true},
        {"Pattern_HugeScale.xml", [](GameNode::PatternNode& p) { p.decors[0].sprite->scale = {-1e10f, 1}; }, true},
        {"Pattern_NoScale.xml", [](GameNode::PatternNode& p) { p.decors[0].sprite->scale = {0, 1}; }, true},
        {"Pattern_MirroredScale.xml", [](GameNode::PatternNode& p) { p.decors[0].sprite->scale = {-1, 2}; }, false},
        {"Pattern_FarVertex.xml",
         [](GameNode::PatternNode& p) { p.objects[0].collider->vertices->push_back({0, 1e9f}); }, true},
        {"Pattern_EdgeValues.xml",
         [](GameNode::PatternNode& p) {
             p.grounds[0].P3.x = 100'000;
             p.decors[0].sprite->scale = {0.001f, 1000};
         },
         false},
    };
    for (const Case& c : cases) {
        GameNode::PatternNode pattern;
        pattern.name = std::filesystem::path(c.file).stem().string();
        pattern.grounds.emplace_back();
        pattern.grounds[0].P3 = {300, 0};
        pattern.decors.emplace_back();
        pattern.objects.emplace_back();
        pattern.objects[0].collider->colliderType = "BoxShape";
        *pattern.objects[0].collider->vertices = {{0, 0}, {1, 1}};
        c.edit(pattern);
        Write(c.file, engine::xml::Serialize(pattern));
    }
    const PatternLibrary library = PatternLibrary::Read(engine::Assets({root_}));
    for (const Case& c : cases) {
        const std::string name = std::filesystem::path(c.file).stem().string();
        const bool kept = std::any_of(library.patterns.begin(), library.patterns.end(),
                                      [&](const GameNode::PatternNode& p) { return p.name == name; });
        EXPECT_EQ(kept, !c.refused) << c.file;
        int lines = 0;
        for (const auto& line : log_.lines)
            lines += line.level == engine::LogLevel::Error && line.text.find(c.file) != std::string::npos;
        EXPECT_EQ(lines, c.refused ? 1 : 0) << c.file;
    }
}
