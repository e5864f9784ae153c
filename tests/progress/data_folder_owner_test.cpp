// Two copies of the game on one data folder: the second says so and leaves the progress alone.
#include "progress_fixture.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Ran {
    int status = -1;
    std::string output;
};

Ran RunGame(const std::string& arguments) {
    Ran ran;
    FILE* pipe = popen((std::string(DUSTRUN_GAME_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return ran;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) ran.output += buffer.data();
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

using DataFolderOwnerTest = ProgressTest;

TEST_F(DataFolderOwnerTest, ASecondCopyOnAFolderInUseSaysSoAndLeavesIt) {
    // This process plays the first copy.
    ASSERT_TRUE(engine::OpenPreferences(DataDir()));
    Progress::game().currency = 777;
    Progress::Save();

    const Ran second = RunGame("--headless --frames 10 --data-dir " + DataDir().string());
    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_NE(second.output.find("already running with the data folder"), std::string::npos) << second.output;

    // Listing only looks, so it works while the first copy runs.
    const Ran listing = RunGame("--dump-progress --data-dir " + DataDir().string());
    EXPECT_EQ(listing.status, 0) << listing.output;
    EXPECT_NE(listing.output.find("<currency>777</currency>"), std::string::npos) << listing.output;

    engine::ClosePreferences();
    const Ran after = RunGame("--headless --frames 10 --data-dir " + DataDir().string());
    EXPECT_EQ(after.status, 0) << after.output;
}

}  // namespace
