#include "engine/core/assets.h"
#include "engine/engine_fixture.h"
#include "engine/xml/xml.h"
#include "level/pattern_library.h"
#include "level/pattern_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
