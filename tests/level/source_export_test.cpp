// The exporter over a folder of sources with bad ones among them: each bad source is named with
// what is wrong and nothing is written for it, the good ones and the lists are written whole.
#include "engine/engine_fixture.h"
#include "level/authoring/endless_source.h"
#include "level/authoring/pattern_sources.h"
#include "level/authoring/source_export.h"
#include "level/pattern_library.h"
#include "level/spawner_templates.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Every test starts from the same small set of valid sources, so it only adds or overwrites the
// files it wants broken, and an error in the result can be put down to those.
class SourceExportTest : public EngineTest {
protected:
    // The sources lean on each other: both lists name Pattern_Good, its object line uses the Box
    // of templates.txt, and endless_ais.txt uses the enemy listed there. Changing a name in one
    // means changing it in the others.
    SourceExportTest() {
        RegisterSpawnerTemplates();
        // The process id keeps test processes running side by side out of each other's folders;
        // the removal that follows clears what a run that never reached the destructor left
        // behind.
        root_ = fs::temp_directory_path() / ("source_export_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "src");
        fs::create_directories(root_ / "out");
        Write("templates.txt", "object Box box=0,0,2,2 health=5\nenemy Dcr_Enemy_01\n");
        Write("level.txt", "Pattern_Good\n");
        Write("endless.txt", "Pattern_Good\n");
        Write("endless_ais.txt", "enemy Dcr_Enemy_01 -1 5 1.5 1.2\nstep 5 150\n");
        Write("Pattern_Good.pattern", "pattern Pattern_Good\nground 10,0 20,0 30,0\nobject Box 5,1\n");
    }
    ~SourceExportTest() override { fs::remove_all(root_); }

    // Replaces a file already there, which is how a test swaps out one of the fixture's sources.
    // The stream is a temporary, so the text is flushed and closed before the exporter reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(root_ / "src" / file) << text; }
    bool Written(const std::string& file) const { return fs::exists(root_ / "out" / file); }

    SourceExport Export() {
        SourceExport result = SourceExport::Run(root_ / "src", root_ / "out");
        Frames(1);
        return result;
    }

    // Both parts must be found in the same error. A file named in one message and the reason given
    // in another do not count as a match.
    static bool Names(const SourceExport& result, const std::string& file, const std::string& reason) {
        for (const std::string& e : result.errors)
            if (e.find(file) != std::string::npos && e.find(reason) != std::string::npos) return true;
        return false;
    }

    fs::path root_;
};

TEST_F(SourceExportTest, GoodSourcesAreWrittenWholeAndReadBack) {
    const SourceExport result = Export();
    EXPECT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
    // The sets are compared whole, so a surplus file reported as written fails the test just as a
    // missing one does.
    EXPECT_EQ(result.written, (std::set<std::string>{"Pattern_Good.xml", "Level.xml", "LevelEndless.xml", "EndlessAIs.xml"}));
    const auto pattern = ReadPatternFile(root_ / "out" / "Pattern_Good.xml");
    ASSERT_TRUE(pattern);
    ASSERT_EQ(pattern->objects.size(), 1u);
    // The pattern line gives only a name and a position; the 5 comes from health=5 in
    // templates.txt, so this shows that template values reach the exported file.
    EXPECT_FLOAT_EQ(pattern->objects[0].health, 5);
    for (const auto& entry : fs::directory_iterator(root_ / "out")) EXPECT_NE(entry.path().extension(), ".part");
    EXPECT_EQ(engine::Find("Pattern_Good"), nullptr) << "the built patterns are taken down again";
}

// The three sources fail at different points: Broken has two control points where three are
// needed, Unknown uses a template that is not defined, and Flat reads well but has no ground from
// which to find its ends.
TEST_F(SourceExportTest, BadSourcesAreNamedAndNothingIsWrittenForThem) {
    Write("Pattern_Broken.pattern", "pattern Pattern_Broken\nground 1,0 2,0\n");
    Write("Pattern_Unknown.pattern", "pattern Pattern_Unknown\nground 10,0 20,0 30,0\nobject Crate 5,1\n");
    Write("Pattern_Flat.pattern", "pattern Pattern_Flat\nenemy Dcr_Enemy_01 5,1\n");
    // An earlier good export of one of them stays as it was.
    std::ofstream(root_ / "out" / "Pattern_Unknown.xml") << "earlier";

    const SourceExport result = Export();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Names(result, "Pattern_Broken.pattern:2", "ground needs three control points"));
    EXPECT_TRUE(Names(result, "Pattern_Unknown.pattern:3", "unknown object template \"Crate\""));
    // The cause for Pattern_Flat is looked for in the engine log; the export result is only asked
    // to say that the pattern was not exported.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Can't find left position of pattern: Pattern_Flat"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Can't find right position of pattern: Pattern_Flat"));
    EXPECT_TRUE(Names(result, "Pattern_Flat", "not exported"));

    EXPECT_FALSE(Written("Pattern_Broken.xml"));
    EXPECT_FALSE(Written("Pattern_Flat.xml"));
    // Written would be true whether or not the export had touched this file, so its content is
    // compared.
    EXPECT_EQ(engine::ReadFile(root_ / "out" / "Pattern_Unknown.xml"), "earlier");
    EXPECT_TRUE(Written("Pattern_Good.xml") && Written("Level.xml"));
}

TEST_F(SourceExportTest, ListsNamingNoSourceAndUnknownEndlessEnemiesFail) {
    Write("level.txt", "Pattern_Good\nPattern_Missing\n");
    Write("endless_ais.txt", "enemy Dcr_Nobody 0 5 1 1\n");
    const SourceExport result = Export();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Names(result, "level.txt", "no pattern source named \"Pattern_Missing\""));
    EXPECT_TRUE(Names(result, "endless_ais.txt", "unknown enemy template \"Dcr_Nobody\""));
}

// The parser takes plain text and a name to put in its messages, so these cases need neither the
// engine fixture nor files on disk.
TEST(EndlessSource, BadLinesNameTheLineAndTheReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"enemy Dcr_Enemy_01 0 5 1\n", "e.txt:1: enemy NAME FROM TO HEALTH DAMAGE"},
        {"# rules\nenemy Dcr_Enemy_01 0 five 1 1\n", "e.txt:2: bad number"},
        {"enemy Dcr_Enemy_01 5 5 1 1\n", "must end after it starts"},
        {"enemy Dcr_Enemy_01 0 5 nan 1\n", "bad number"},
        {"step 5 0\n", "at least 1"},
        {"step 10 921474836475\n", "at most 1000000"},
        {"step 5\n", "step TO SPACING"},
        {"boss Dcr_Boss_Main 0 5\n", "unknown line \"boss\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseEndlessAIs(c.text, "e.txt", error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    // A start below zero and fractional bounds are valid. The step line gives only its end, 2.5,
    // so only Area.y is checked for it.
    const auto rules = ParseEndlessAIs("enemy Dcr_Enemy_01 -1 2.5 1.5 1.25\nstep 2.5 150\n", "e.txt", error);
    ASSERT_TRUE(rules) << error;
    ASSERT_EQ(rules->settings.size(), 1u);
    EXPECT_EQ(rules->settings[0].Area, engine::Vec2(-1, 2.5f));
    EXPECT_FLOAT_EQ(rules->settings[0].HealthMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(rules->settings[0].DamageMultiplier, 1.25f);
    ASSERT_EQ(rules->maxPerDistance.size(), 1u);
    EXPECT_EQ(rules->maxPerDistance[0].Area.y, 2.5f);
    EXPECT_EQ(rules->maxPerDistance[0].MaxCount, 150);
}

}  // namespace
