// The fuzz targets' readers in the normal suite: every input that once broke one (kept under
// tests/fuzz_regressions/<target>/) and every shipped seed file must pass through its reader again.
#include "fuzz/fuzz_loaders.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = DUSTRUN_SOURCE_DIR;
const fs::path kBuildDir = DUSTRUN_BUILD_DIR;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Matching(const std::string& pattern) {
    const bool built = pattern.starts_with("build/");
    const fs::path root = built ? kBuildDir : kSourceDir;
    const std::string relative = built ? pattern.substr(6) : pattern;
    // The walk starts below the part of the pattern that has no wildcard.
    const fs::path fixed = fs::path(relative.substr(0, relative.find('*'))).parent_path();
    std::vector<fs::path> files;
    if (!fs::is_directory(root / fixed)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root / fixed)) {
        const std::string path = fs::relative(entry.path(), root).string();
        if (entry.is_regular_file() && fnmatch(relative.c_str(), path.c_str(), FNM_PATHNAME) == 0)
            files.push_back(entry.path());
    }
    return files;
}

// Target name -> its seed files, from tests/fuzz/seeds.txt.
std::map<std::string, std::vector<fs::path>> Seeds() {
    std::map<std::string, std::vector<fs::path>> seeds;
    std::ifstream list(kSourceDir / "tests/fuzz/seeds.txt");
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string target, pattern;
        words >> target;
        // The entry is made before a pattern is matched, so a target whose patterns find nothing
        // still counts as listed. Further lines for the same target add to its files.
        auto& files = seeds[target];
        while (words >> pattern)
            for (fs::path& file : Matching(pattern)) files.push_back(std::move(file));
    }
    return seeds;
}

TEST(FuzzRegressions, EveryKeptInputPassesTheReaderThatItOnceBroke) {
    const fs::path kept = kSourceDir / "tests/fuzz_regressions";
    ASSERT_TRUE(fs::is_directory(kept));
    for (const auto& folder : fs::directory_iterator(kept)) {
        if (!folder.is_directory()) continue;
        // The folder's name picks the loader, so a new input is kept by putting its file into the
        // folder named after its target.
        const fuzz::Loader* loader = fuzz::FindLoader(folder.path().filename().string());
        ASSERT_NE(loader, nullptr) << folder.path() << " names no fuzz target";
        for (const auto& input : fs::directory_iterator(folder.path())) {
            EXPECT_EQ(loader->run(Bytes(input.path())), "") << input.path();
        }
    }
}

TEST(FuzzRegressions, EveryShippedSeedPassesItsReaderAndRoundTripsUnchanged) {
    const auto seeds = Seeds();
    // The names are checked both ways: here a loader without a line, in the next loop a line
    // without a loader.
    for (const fuzz::Loader& loader : fuzz::Loaders())
        EXPECT_TRUE(seeds.contains(std::string(loader.name))) << loader.name << " has no line in seeds.txt";
    for (const auto& [target, files] : seeds) {
        const fuzz::Loader* loader = fuzz::FindLoader(target);
        ASSERT_NE(loader, nullptr) << "seeds.txt names no fuzz target " << target;
        for (const fs::path& file : files) EXPECT_EQ(loader->run(Bytes(file)), "") << target << ": " << file;
    }
    // The round trip sees every record the game ships.
    EXPECT_GE(seeds.at("round_trip").size(), 40u);
}

}  // namespace
