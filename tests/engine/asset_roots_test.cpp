// Where the game finds its data from where its executable is: a build tree's assets/ beside it, an
// installed prefix's share/dustrun, a build tree above a tool's folder; never anything else.
#include "engine/core/assets.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty scratch folder and an environment without DUSTRUN_ASSETS, then puts the
// variable's former value back.
class AssetRootsTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    // Removing the folder first clears what an earlier process with the same id may have left.
    AssetRootsTest() : dir_(fs::temp_directory_path() / ("dustrun_asset_roots_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        // Copied into a string before unsetenv, because the pointer from getenv may not stay valid
        // once the environment changes.
        if (const char* env = std::getenv("DUSTRUN_ASSETS")) saved_ = env;
        unsetenv("DUSTRUN_ASSETS");
    }
    ~AssetRootsTest() override {
        fs::remove_all(dir_);
        if (!saved_.empty()) setenv("DUSTRUN_ASSETS", saved_.c_str(), 1);
    }

    // A data folder as the game's: it holds data/.
    void DataFolder(const std::string& at) { fs::create_directories(dir_ / at / "data"); }

    fs::path dir_;
    std::string saved_;
};

TEST_F(AssetRootsTest, TheFirstDataFolderFoundFromTheExecutable) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;  // data folders, under the test's folder
        const char* executableDir;
        // Relative to the test's folder, like the other paths in a case.
        const char* expected;  // the one root; empty: none
    };
    const Case cases[] = {
        {"a build tree", {"build/assets"}, "build", "build/assets"},
        {"an installed prefix", {"usr/share/dustrun"}, "usr/bin", "usr/share/dustrun"},
        {"a build tree before an install beside it", {"x/assets", "share/dustrun"}, "x", "x/assets"},
        {"a tool two folders below its build tree", {"build/assets"}, "build/tools/preview", "build/assets"},
        {"a benchmark one folder below", {"build/assets"}, "build/bench", "build/assets"},
        {"an assets folder without data is not one", {}, "build", ""},
        {"nothing three folders up", {"assets"}, "a/b/c", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        for (const char* folder : c.folders) DataFolder(folder);
        // Made in every case, without data/ unless the case asked for it. The case with no data
        // folders depends on this: build/assets exists there and must still be passed over.
        fs::create_directories(dir_ / "build" / "assets");
        fs::create_directories(dir_ / c.executableDir);
        // The search for assets reaches two folders up, from build/tools/preview to build, but not
        // three, from a/b/c to the test's folder.
        const auto roots = engine::Assets::RootsFor(dir_ / c.executableDir);
        if (std::string(c.expected).empty()) {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(roots.empty()) << roots.front();
        } else {
            ASSERT_EQ(roots.size(), 1u);
            // Paths compare by their spelling, so a root left as usr/bin/../share/dustrun would
            // not match usr/share/dustrun.
            EXPECT_EQ(roots.front(), dir_ / c.expected);
        }
    }
}

// The folder mine is never created, yet it is returned: the variable's folder is taken without the
// data/ check, and the build tree's still follows it.
TEST_F(AssetRootsTest, TheEnvironmentsFolderComesFirst) {
    DataFolder("build/assets");
    setenv("DUSTRUN_ASSETS", (dir_ / "mine").c_str(), 1);
    const auto roots = engine::Assets::RootsFor(dir_ / "build");
    // Unset before the checks, since a failed ASSERT leaves the test at once and the destructor
    // sets the variable only if it had a value before.
    unsetenv("DUSTRUN_ASSETS");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], dir_ / "mine");
    EXPECT_EQ(roots[1], dir_ / "build" / "assets");
}

// Looks at the real data rather than the scratch folder, so the build tree must be in place. The
// last root is the one checked because a folder from the environment would come before it.
TEST_F(AssetRootsTest, TheTestsFindTheBuildTreesData) {
    const auto roots = engine::Assets::DefaultRoots();
    ASSERT_FALSE(roots.empty());
    EXPECT_TRUE(fs::is_directory(roots.back() / "data")) << roots.back();
    EXPECT_TRUE(fs::is_regular_file(roots.back() / "loc" / "LINGUAS")) << roots.back();
}

}  // namespace
