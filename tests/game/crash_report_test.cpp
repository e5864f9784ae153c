// A crash leaves a report with a stack trace in the state folder and prints where; the next start
// mentions it once, the one after is quiet.
#include "game/game_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class CrashReportTest : public ::testing::Test {
protected:
    GameProcess Game(const std::string& arguments) const {
        // XDG_STATE_HOME is the scratch folder itself, so reports land in the dustrun folder below
        // it, where report_ and seen_ expect them. The data folder lies beside it.
        return RunGame("--headless --data-dir " + (dir_ / "data").string() + " " + arguments,
                       "XDG_STATE_HOME=" + dir_.string());
    }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ScratchFolder scratch_{"dustrun_crash"};
    const fs::path& dir_ = scratch_.path;
    // Both paths are built from dir_, so they have to stay declared after it.
    const fs::path report_ = dir_ / "dustrun" / "crash.txt";
    const fs::path seen_ = dir_ / "dustrun" / "last-crash.txt";
};

TEST_F(CrashReportTest, ACrashIsReportedWithItsStackAndMentionedOnceByTheNextStart) {
    const GameProcess crashed = Game("--frames 30 --dev --crash");
    // The process must die from the signal itself; a handler that wrote the report and then exited
    // normally would fail here.
    EXPECT_EQ(crashed.signal, SIGSEGV) << crashed.output;
    EXPECT_NE(crashed.output.find("a report is in \"" + report_.string() + "\""), std::string::npos) << crashed.output;
    const std::string report = Read(report_);
    EXPECT_NE(report.find("Dustrun " DUSTRUN_VERSION " crashed."), std::string::npos) << report;
    EXPECT_NE(report.find("signal: SEGV"), std::string::npos) << report;
    EXPECT_NE(report.find("stack:\n"), std::string::npos) << report;
    EXPECT_NE(report.find("main"), std::string::npos) << "the stack reaches main: " << report;

    const GameProcess next = Game("--frames 1");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("The last run crashed; its report is in \"" + seen_.string() + "\""), std::string::npos)
        << next.output;
    // The report now has another name: last-crash.txt holds the same text and crash.txt is gone,
    // so the third start has no new report to mention.
    EXPECT_EQ(Read(seen_), report);
    EXPECT_FALSE(fs::exists(report_));

    const GameProcess after = Game("--frames 1");
    EXPECT_EQ(after.output.find("The last run crashed"), std::string::npos) << after.output;
}

#ifdef NDEBUG
// Compiled where NDEBUG is defined. Without --dev the --crash option must have no effect there:
// the run ends normally and leaves no report.
TEST_F(CrashReportTest, TheTestCrashNeedsDeveloperTools) {
    const GameProcess run = Game("--frames 3 --crash");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(report_));
}
#endif

}  // namespace
