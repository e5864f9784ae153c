// What the game refuses on its command line (with exit 2 and a reason), and what it leaves alone.
#include "game/game_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
protected:
    // Everything the game writes goes under the test's folder.
    GameProcess Game(const std::string& arguments) const {
        // The two XDG variables stand in for the user's own folders, so a run does not pick up
        // progress or reports left by real play.
        return RunGame(arguments, "XDG_DATA_HOME=" + (dir_ / "data").string() + " XDG_STATE_HOME=" +
                                      (dir_ / "state").string());
    }

    ScratchFolder scratch_{"dustrun_command_line"};
    // This refers into scratch_, which therefore has to be declared first: members are built in
    // the order of declaration.
    const fs::path& dir_ = scratch_.path;
};

TEST_F(CommandLineTest, RefusesOutOfRangeValuesWithExit2AndTheReason) {
    struct Case {
        const char* arguments;
        const char* said;  // a piece of the refusal
    };
    // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit seed can hold,
    // and 12abc must not pass as 12. Just a piece of each message is sought, so the rest can be
    // reworded.
    const Case cases[] = {
        {"--frames -5", "--frames"},
        {"--frames 0", "--frames"},
        {"--frames 99999999999999", "--frames"},
        {"--seed -1", "a seed is a whole number"},
        {"--seed 18446744073709551616", "a seed is a whole number"},
        {"--seed 12abc", "a seed is a whole number"},
        {"--location 6", "--location"},
        {"--size 100x100", "each side of a size"},
        {"--no-such-option", "no-such-option"},
        {"--headless --scene Nowhere", "the scenes are: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameProcess run = Game(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

TEST_F(CommandLineTest, AnUnknownSceneIsAnsweredWithTheValidOnes) {
    const GameProcess run = Game("--headless --scene Nowhere");
    // The names are looked for one by one, so the list may grow or change its order without
    // breaking the test.
    for (const char* scene : {"Splash", "Menu", "Garage"})
        EXPECT_NE(run.output.find(scene), std::string::npos) << scene << " missing from: " << run.output;
}

TEST_F(CommandLineTest, TheLargestSeedAndOneFrameAreAccepted) {
    // The seed is 2 to the power 64 minus 1, the neighbour of one refused above, so the two tests
    // fix the limit from both sides.
    const GameProcess run = Game("--headless --frames 1 --seed 18446744073709551615");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("frames: 1"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, DumpingAFolderWithNoProgressSaysSoAndCreatesNothing) {
    const fs::path empty = dir_ / "empty";
    const fs::path missing = dir_ / "missing";
    fs::create_directories(empty);
    // A folder without progress and one that does not exist get the same answer with exit code 0:
    // having nothing to show is no error.
    for (const fs::path& folder : {empty, missing}) {
        SCOPED_TRACE(folder.string());
        const GameProcess run = Game("--dump-progress --data-dir " + folder.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("no progress is kept in \"" + folder.string() + "\""), std::string::npos)
            << run.output;
    }
    // Looking must leave no trace: nothing is put into the first folder, and the second is not
    // made.
    EXPECT_TRUE(fs::is_empty(empty));
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(CommandLineTest, HelpAndVersionExitCleanly) {
    for (const char* arguments : {"--help", "--version"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Game(arguments).exitCode, 0);
    }
}

}  // namespace
