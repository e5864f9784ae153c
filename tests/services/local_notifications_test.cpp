#include "engine/engine_fixture.h"

#include "progress/progress.h"
#include "services/in_memory_notification_service.h"
#include "services/local_notifications.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

class LocalNotificationsTest : public EngineTest {
protected:
    LocalNotificationsTest() {
        auto service = std::make_unique<InMemoryNotificationService>();
        service_ = service.get();
        LocalNotifications::SetService(std::move(service));
    }
    InMemoryNotificationService* service_ = nullptr;
};

TEST_F(LocalNotificationsTest, ALaunchRegistersTheChannelsAndCancelsEverything) {
    LocalNotifications::ScheduleLocalNotification(3, "Dustrun", "fuel", 600, true, false);
    LocalNotifications::InitAndroid();
    EXPECT_TRUE(service_->pending().empty());

    ASSERT_EQ(service_->channels().size(), 10u);
    std::string ids;
    for (const NotificationChannel& c : service_->channels()) {
        ids += c.id + " ";
        EXPECT_EQ(c.name, "Default channel " + c.id.substr(7));
        EXPECT_EQ(c.description, "Generic notifications");
        EXPECT_EQ(c.importance, 4);
    }
    EXPECT_EQ(ids, "channel0 channel1 channel2 channel3 channel10 channel11 channel12 channel13 channel101 channel102 ");
    LocalNotifications::InitAndroid();
    EXPECT_EQ(service_->channels().size(), 10u) << "a second launch registers the same channels";
}

TEST_F(LocalNotificationsTest, ARemindersGoesOnItsChannelAtItsMomentWithOneLogLine) {
    const int id = LocalNotifications::ScheduleLocalNotification(1, "Dustrun", "bonus", 86400, true, false);
    const DeliveredNotification* pending = service_->Find(id);
    ASSERT_NE(pending, nullptr);
    const LocalNotification& n = pending->notification;
    EXPECT_EQ(n.channel, "channel1");
    EXPECT_EQ(n.title, "Dustrun");
    EXPECT_EQ(n.text, "bonus");
    EXPECT_EQ(n.fireTime, clock().Now() + std::chrono::hours{24});
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_EQ(n.number, 0);
    EXPECT_TRUE(n.autoCancel);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.lines[0].text,
              "NOTIFI TIME ==> 2026-06-16 12:00:00 NOTIFI TIME ==> 2026-06-15 12:00:00 NOTIFI TIME ==> 1.00:00:00");

    EXPECT_EQ(LocalNotifications::ScheduleLocalNotification(1, "Dustrun", "later", 60, true, false), id)
        << "the same reminder gets the same id on every run";
    EXPECT_EQ(service_->pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, ClearCancelsAndForgetsOnlyThatId) {
    Progress::Notifications& filed = Progress::notifications();
    filed.Add(LocalNotifications::ScheduleLocalNotification(3, "Dustrun", "fuel", 600, true, false), "BarrelNotification");
    filed.Add(LocalNotifications::ScheduleLocalNotification(1, "Dustrun", "bonus", 900, true, false), "daily");
    filed.Add(-1, "stale");

    LocalNotifications::Clear(-1);
    EXPECT_EQ(service_->pending().size(), 2u);
    EXPECT_EQ(filed.notifications.size(), 4u) << "the default entry, two reminders and the stale one";

    LocalNotifications::Clear(filed.GetNotificationId("BarrelNotification"));
    EXPECT_EQ(filed.GetNotificationId("BarrelNotification"), -1);
    EXPECT_NE(filed.GetNotificationId("daily"), -1);
    ASSERT_EQ(service_->pending().size(), 1u);
    EXPECT_EQ(service_->pending()[0].notification.text, "bonus");
}

TEST_F(LocalNotificationsTest, ADeliveryWhileRunningDropsTheFiledEntry) {
    LocalNotifications::InitAndroid();
    Progress::Notifications& filed = Progress::notifications();
    filed.Add(LocalNotifications::ScheduleLocalNotification(3, "Dustrun", "fuel", 600, true, false), "BarrelNotification");
    LocalNotifications::ScheduleLocalNotification(1, "Dustrun", "unfiled", 60, true, false);
    log_.Clear();

    service_->DeliverDue(clock().Now() + std::chrono::seconds{599});
    EXPECT_TRUE(log_.lines.empty()) << "an unfiled reminder is delivered silently";
    EXPECT_EQ(filed.GetNotificationId("BarrelNotification"), 3);

    service_->DeliverDue(clock().Now() + std::chrono::seconds{600});
    EXPECT_EQ(filed.GetNotificationId("BarrelNotification"), -1);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.lines[0].text, "REMOVE NOTIFI EVENT3   channel3   fuel   Dustrun   2026-06-15 12:10:00");
}

}  // namespace
