// A fresh player's first three races, played by the bot in the built game, each in a process of
// its own: the lesson race, then two with the booster panel. What each race credited and counted
// must be what the next process reads back from the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
    return out;
}

// The race's one-line report: key=value pairs.
std::map<std::string, std::string> Report(const std::string& out) {
    std::map<std::string, std::string> values;
    const std::size_t line = out.rfind("race=");
    if (line == std::string::npos) return values;
    std::istringstream words(out.substr(line));
    for (std::string word; words >> word;)
        if (const std::size_t eq = word.find('='); eq != std::string::npos) values[word.substr(0, eq)] = word.substr(eq + 1);
    return values;
}

// The first value of a field in the dumped store.
std::string Stored(const std::string& dump, const std::string& field) {
    const std::string open = "<" + field + ">";
    const std::size_t at = dump.find(open);
    if (at == std::string::npos) return {};
    const std::size_t from = at + open.size();
    return dump.substr(from, dump.find('<', from) - from);
}

int StoredInt(const std::string& dump, const std::string& field) { return std::stoi("0" + Stored(dump, field)); }

class FirstRacesTest : public ::testing::Test {
protected:
    FirstRacesTest() : dir_(fs::temp_directory_path() / ("dustrun_first_races_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
    }
    ~FirstRacesTest() override { fs::remove_all(dir_); }

    std::string Game(const std::string& arguments) const {
        return RunCommand(std::string(DUSTRUN_GAME_BINARY) + " --data-dir " + dir_.string() + " " + arguments);
    }

    fs::path dir_;
};

TEST_F(FirstRacesTest, EachRaceIsCreditedCountedAndReadBackByTheNextProcess) {
    int currency = 0;
    int best = 0;
    for (int race = 1; race <= 3; ++race) {
        SCOPED_TRACE("race " + std::to_string(race));
        auto report = Report(Game("--headless --autoplay --race campaign --frames 100000 --seed " + std::to_string(race)));
        ASSERT_FALSE(report.empty()) << "no report line";
        EXPECT_EQ(report["mode"], "campaign");
        ASSERT_EQ(report["end"], "death") << "the race did not end within the frame cap";

        const std::string dump = Game("--dump-progress");
        EXPECT_EQ(StoredInt(dump, "days"), race) << "each start counts a day";
        const int result = std::stoi(report["result"]);
        EXPECT_EQ(result, std::stoi(report["coins"])) << "the window counts the race's three counters";
        EXPECT_EQ(StoredInt(dump, "currency") - currency, result) << "credited what the window counted";
        currency = StoredInt(dump, "currency");
        EXPECT_EQ(StoredInt(dump, "deathsCount"), race);
        best = std::max(best, std::stoi(report["distance"]));
        EXPECT_EQ(StoredInt(dump, "distanceMaxReached"), best);
        EXPECT_GE(StoredInt(dump, "coinsCollected"), std::stoi(report["collected"]));

        EXPECT_EQ(Stored(dump, "isRaceShown"), "true");
        EXPECT_EQ(Stored(dump, "isBoostersShown"), race >= 2 ? "true" : "false");
        if (race >= 2) {
            EXPECT_EQ(StoredInt(dump, "boostRepair"), 0) << "the lesson's gifts went on the car";
            EXPECT_EQ(StoredInt(dump, "boostBerserk"), 0);
            EXPECT_GE(StoredInt(dump, "boostersUsed"), 2);
        }
    }
}

}  // namespace
