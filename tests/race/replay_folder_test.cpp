// The kept races: numbered on past the highest, the oldest removed beyond the count by number (not
// by name: race-10 is newer than race-9), and no other file touched.
#include "race/replay_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class ReplayFolderTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder.
    // Removing the folder first clears what an aborted run with the same id may have left.
    ReplayFolderTest() : folder_(fs::temp_directory_path() / ("dustrun-replays-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~ReplayFolderTest() override { fs::remove_all(folder_); }

    // The temporary stream closes at the end of the statement, so the file is complete on return.
    void Touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
    // A set, because directory iteration has no fixed order.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
};

TEST_F(ReplayFolderTest, NumbersOnAndKeepsTheNewestRaces) {
    EXPECT_EQ(replay_folder::NextRaceFile(folder_).filename(), "race-1.replay") << "an empty folder starts at 1";
    for (int i = 1; i <= 12; ++i) Touch("race-" + std::to_string(i) + ".replay");
    // Near misses: no number, or a number followed by an extra suffix.
    for (const char* other : {"best-endless.replay", "race-x.replay", "race-3.replay.part", "notes.txt"}) Touch(other);
    EXPECT_EQ(replay_folder::NextRaceFile(folder_).filename(), "race-13.replay");

    // Races 9 to 12 stay. Sorting by name would have kept 6 to 9 instead.
    replay_folder::TrimRaces(folder_, 4);
    const std::set<std::string> expected = {"race-9.replay",  "race-10.replay",      "race-11.replay",
                                            "race-12.replay", "best-endless.replay", "race-x.replay",
                                            "race-3.replay.part", "notes.txt"};
    EXPECT_EQ(Names(), expected);
    // Trimming leaves the highest number in place, so numbering carries on at 13.
    EXPECT_EQ(replay_folder::NextRaceFile(folder_).filename(), "race-13.replay");
}

}  // namespace
