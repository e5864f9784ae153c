#include "engine/engine_fixture.h"
#include "engine/prefs/preferences.h"
#include "meta/friends/fb_mail.h"
#include "progress/progress.h"
#include "services/desktop_notification_service.h"
#include "services/local_notifications.h"
#include "services/reminder_toasts.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kNoBusLine = "No notification service on the session bus: reminders show in the game";

// The desktop service on a data folder of its own, with a bus address where no bus listens; a
// restart is a new engine on the same folder, as the next launch of the game would be.
class DesktopNotificationServiceTest : public EngineTest {
protected:
    DesktopNotificationServiceTest()
        : dir_(fs::temp_directory_path() / ("dustrun_notifications_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        Open();
    }
    ~DesktopNotificationServiceTest() override {
        engine::ClosePreferences();
        fs::remove_all(dir_);
    }

    void Open() {
        EXPECT_TRUE(engine::OpenPreferences(dir_));
        auto service = std::make_unique<DesktopNotificationService>("unix:path=" + (dir_ / "no-bus").string());
        service_ = service.get();
        LocalNotifications::SetService(std::move(service));
        shown_.clear();
        toasts_ = ReminderToasts::requested().Subscribe(
            [this](std::string_view, std::string_view text) { shown_.emplace_back(text); });
    }

    // The game quits (its progress saved) and starts again `later`.
    void Restart(std::chrono::seconds later) {
        Progress::Save();
        toasts_.End();
        engine_.reset();
        engine_ = MakeEngine(clock_);
        clock_->ShiftWallClock(later);
        Open();
    }

    // Runs frames until `count` reminders were shown, or for ten seconds of the machine's time.
    void FramesUntilShown(std::size_t count) {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (shown_.size() < count && std::chrono::steady_clock::now() < until) Frames(1);
    }

    fs::path dir_;
    DesktopNotificationService* service_ = nullptr;
    engine::Subscription toasts_;
    std::vector<std::string> shown_;
};

TEST_F(DesktopNotificationServiceTest, AReminderSurvivesARestartAndIsReplacedByItsName) {
    FBMail::AddNotification();
    const int first = Progress::notifications().GetNotificationId(FBMail::fbMailNotification);
    ASSERT_GT(first, 0);

    Restart(1h);
    ASSERT_EQ(service_->pending().size(), 1u) << "the schedule is kept in the store";
    EXPECT_EQ(service_->pending()[0].id, first);
    EXPECT_EQ(Progress::notifications().GetNotificationId(FBMail::fbMailNotification), first);

    FBMail::AddNotification();
    const int second = Progress::notifications().GetNotificationId(FBMail::fbMailNotification);
    EXPECT_NE(second, first) << "platform ids are new on every run";
    ASSERT_EQ(service_->pending().size(), 1u) << "the old reminder is replaced, not joined";
    EXPECT_EQ(service_->pending()[0].id, second);
    int filed = 0;
    for (const auto& entry : Progress::notifications().notifications) filed += entry.name == FBMail::fbMailNotification;
    EXPECT_EQ(filed, 1);
}

TEST_F(DesktopNotificationServiceTest, WhatFellDueWhileClosedIsShownOnceAtTheNextStart) {
    LocalNotifications::InitAndroid();
    LocalNotifications::ScheduleLocalNotification(3, "Dustrun", "fuel is full", 600, true, false);
    LocalNotifications::ScheduleLocalNotification(1, "Dustrun", "bonus tomorrow", 86400, true, false);

    Restart(1h);
    LocalNotifications::InitAndroid();
    FramesUntilShown(1);
    Frames(5);
    EXPECT_EQ(shown_, std::vector<std::string>{"fuel is full"});
    EXPECT_TRUE(service_->pending().empty()) << "a launch cancels what is still to come";

    Restart(48h);
    LocalNotifications::InitAndroid();
    Frames(30);
    EXPECT_TRUE(shown_.empty()) << "nothing is shown twice, and the cancelled one never";
}

TEST_F(DesktopNotificationServiceTest, WithoutABusDueRemindersAreToastsAfterOneInfoLine) {
    LocalNotifications::InitAndroid();
    Progress::notifications().Add(
        LocalNotifications::ScheduleLocalNotification(3, "Dustrun", "fuel is full", 2, true, false), "BarrelNotification");
    LocalNotifications::ScheduleLocalNotification(1, "Dustrun", "bonus", 3600, true, false);
    Frames(60);
    EXPECT_TRUE(shown_.empty()) << "nothing before its time";

    clock_->ShiftWallClock(2s);
    FramesUntilShown(1);
    EXPECT_EQ(shown_, std::vector<std::string>{"fuel is full"});
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), -1) << "a delivery drops its entry";
    clock_->ShiftWallClock(1h);
    FramesUntilShown(2);
    EXPECT_EQ(shown_, (std::vector<std::string>{"fuel is full", "bonus"}));

    LocalNotifications::InitAndroid();
    Frames(5);
    int noBus = 0;
    for (const engine::LogLine& line : log_.lines) noBus += line.text == kNoBusLine;
    EXPECT_EQ(noBus, 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Reminder in the game: bonus"));
}

}  // namespace
