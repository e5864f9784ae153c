#include "engine/engine_fixture.h"

#include "progress/progress.h"
#include "services/analytics_event.h"
#include "services/analytics_log.h"
#include "services/analytics_manager.h"
#include "services/analytics_report.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Vantiro::Analytics::AnalyticsEvent::menu_clicks;

class AnalyticsLogTest : public EngineTest {
protected:
    AnalyticsLogTest() {
        dir_ = fs::temp_directory_path() / ("dustrun_analytics_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / AnalyticsLog::kFileName;
    }
    ~AnalyticsLogTest() override {
        AnalyticsLog::Close();
        fs::remove_all(dir_);
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
    fs::path path_;
};

TEST_F(AnalyticsLogTest, EventsAreOneJsonLineEachAndNothingWhileConsentIsRefused) {
    AnalyticsLog::Open(path_);
    AnalyticsManager::LogEvent(menu_clicks::play);
    AnalyticsManager::LogEvent("pause", "sound", "o\"n\n", -1);
    Progress::game().GDPRads = "0";
    AnalyticsManager::LogEvent(menu_clicks::scores);
    AnalyticsManager::LogRetention(2);

    EXPECT_EQ(Read(path_),
              "{\"time\":\"2026-06-15T12:00:00Z\",\"category\":\"menu_clicks\",\"event\":\"play\",\"label\":\"\",\"value\":-1}\n"
              "{\"time\":\"2026-06-15T12:00:00Z\",\"category\":\"pause\",\"event\":\"sound\",\"label\":\"o\\\"n\\u000a\","
              "\"value\":-1}\n");
}

TEST_F(AnalyticsLogTest, ConsentRefusedFromTheStartLeavesNoFile) {
    Progress::game().GDPRads = "0";
    AnalyticsLog::Open(path_);
    AnalyticsManager::LogEvent(menu_clicks::play);
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(AnalyticsLogTest, AFullLogMovesAsideAndANewOneStarts) {
    // A log an earlier run filled.
    std::ofstream(path_) << std::string(AnalyticsLog::kRotateBytes - 10, 'x');
    AnalyticsLog::Open(path_);
    AnalyticsManager::LogEvent(menu_clicks::play);
    EXPECT_EQ(fs::file_size(path_.string() + ".1"), AnalyticsLog::kRotateBytes - 10);

    const std::uintmax_t line = fs::file_size(path_);
    const std::uintmax_t fit = AnalyticsLog::kRotateBytes / line;
    for (std::uintmax_t i = 1; i < fit; ++i) AnalyticsManager::LogEvent(menu_clicks::play);
    EXPECT_EQ(fs::file_size(path_), fit * line);
    AnalyticsManager::LogEvent(menu_clicks::endless);
    EXPECT_EQ(fs::file_size(path_.string() + ".1"), fit * line);
    EXPECT_NE(Read(path_).find("\"endless\""), std::string::npos);
    EXPECT_EQ(fs::file_size(path_), line + 3);  // "endless" is three letters longer than "play"
}

TEST_F(AnalyticsLogTest, AnUnwritableLogWarnsOnceAndDropsEvents) {
    // A plain file where the log's folder should be.
    std::ofstream(dir_ / "blocked") << "x";
    AnalyticsLog::Open(dir_ / "blocked" / AnalyticsLog::kFileName);
    for (int i = 0; i < 3; ++i) AnalyticsManager::LogEvent(menu_clicks::play);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "events are dropped"));
}

TEST(AnalyticsReportTest, CountsEventsDaysAndRetention) {
    std::istringstream log(
        "{\"time\":\"2026-06-16T12:00:00Z\",\"category\":\"menu_clicks\",\"event\":\"play\",\"label\":\"\",\"value\":-1}\n"
        "{\"time\":\"2026-06-16T12:05:00Z\",\"category\":\"retention\",\"event\":\"day\",\"label\":\"1\",\"value\":1}\n"
        "{\"time\":\"2026-06-16T12:06:00Z\",\"category\":\"menu_clicks\",\"event\":\"play\",\"label\":\"\",\"value\":-1}\n"
        "\n"
        "{\"time\":\"2026-06-17T09:00:00Z\",\"category\":\"retention\",\"event\":\"day\",\"label\":\"2\",\"value\":2}\n"
        "{\"time\":\"2026-06-17T09:00:01Z\",\"category\":\"rolling_retention\",\"event\":\"day\",\"label\":\"2\",\"value\":2}\n"
        "{\"time\":\"2026-06-17T09:01:00Z\",\"category\":\"pause\",\"event\":\"sound\",\"label\":\"o\\\"ff\",\"value\":-1}\n"
        "{\"time\":\"2026-06-17T09:02:00Z\",\"category\":\"pause\"\n"
        "not json at all\n");
    const AnalyticsReport report = AnalyticsReport::Read(log);

    EXPECT_EQ(report.events, 6);
    EXPECT_EQ(report.unreadLines, 2);
    EXPECT_EQ(report.perEvent, (std::map<std::string, long>{
                                   {"menu_clicks/play", 2}, {"pause/sound", 1}, {"retention/day", 2}, {"rolling_retention/day", 1}}));
    EXPECT_EQ(report.perDay, (std::map<std::string, long>{{"2026-06-16", 3}, {"2026-06-17", 3}}));
    EXPECT_EQ(report.retention, (std::set<long>{1, 2}));
    EXPECT_EQ(report.rollingRetention, (std::set<long>{2}));

    std::ostringstream printed;
    report.Print(printed);
    EXPECT_NE(printed.str().find("per day (2 days played)"), std::string::npos);
    EXPECT_NE(printed.str().find("retention days: 1 2\n"), std::string::npos);
}

}  // namespace
