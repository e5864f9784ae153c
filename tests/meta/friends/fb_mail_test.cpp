// The pause before the same friend can be sent fuel again, and the gift reminder: one pending
// reminder two hours ahead, however often it is set up.
#include "engine/engine_fixture.h"

#include "meta/friends/fb_mail.h"
#include "progress/progress.h"
#include "services/in_memory_notification_service.h"
#include "services/local_notifications.h"

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Drives the static mail and reminder code through a service kept in memory and a clock set by
// hand, so half an hour passes without waiting. One test steps the clock around the end of the
// pause; the other counts reminders both in the service and in the progress, and expects the two
// to agree.
class FBMailTest : public EngineTest {
protected:
    FBMailTest() {
        auto service = std::make_unique<InMemoryNotificationService>();
        // The pointer is taken before the move gives the service away; from then on it only looks
        // at what LocalNotifications holds.
        service_ = service.get();
        LocalNotifications::SetService(std::move(service));
    }

    // Counts the entries instead of looking one up, so a duplicate filed beside the first would
    // show as 2.
    int FiledReminders() const {
        int n = 0;
        for (const auto& entry : Progress::notifications().notifications) n += entry.name == FBMail::fbMailNotification;
        return n;
    }

    InMemoryNotificationService* service_ = nullptr;
};

TEST_F(FBMailTest, AFriendCanBeSentFuelAgainOnlyOnceThirtyMinutesHavePassed) {
    EXPECT_TRUE(FBMail::CanSendToUser("ann")) << "never sent";
    FBMail::SendedTo("ann");
    struct Case {
        std::chrono::seconds later;
        bool canSend;
    };
    // The limit itself counts as passed: 29 min 59 s still refuses, 30 min exactly allows.
    const Case cases[] = {{0s, false}, {1s, false}, {29min + 59s, false}, {30min, true}, {3h, true}};
    // Every case is set from this one moment, so the delays do not add up.
    const engine::DateTime sent = clock().Now();
    for (const Case& c : cases) {
        clock().SetNow(sent + c.later);
        EXPECT_EQ(FBMail::CanSendToUser("ann"), c.canSend) << c.later.count() << " s after the send";
        EXPECT_TRUE(FBMail::CanSendToUser("bob")) << "another friend is not held up";
    }

    // A new send restarts the pause, without a second entry for the friend.
    FBMail::SendedTo("ann");
    // The loop left the clock 3 h after the first send. Now the second send is 10 min old and the
    // first 3 h 10 min, so a refusal shows that the newer one counts.
    clock().SetNow(clock().Now() + 10min);
    EXPECT_FALSE(FBMail::CanSendToUser("ann"));
    EXPECT_EQ(FBMail::lastSendedIds().size(), 1u);
}

TEST_F(FBMailTest, TheGiftReminderIsScheduledOnceTwoHoursAhead) {
    FBMail::Init();
    FBMail::Init();
    FBMail::LoadRequests();
    ASSERT_EQ(service_->pending().size(), 1u) << "the set-up runs once per run";
    FBMail::AddNotification();
    ASSERT_EQ(service_->pending().size(), 1u) << "a new reminder replaces the pending one";

    const DeliveredNotification& pending = service_->pending().front();
    EXPECT_EQ(pending.notification.requestedId, FBMail::kReminderId);
    EXPECT_EQ(pending.notification.channel, "channel2");
    EXPECT_EQ(pending.notification.title, "Dustrun");
    EXPECT_EQ(pending.notification.text, "Your friend sent you a new fuel energy. Get it and set new records!");
    EXPECT_EQ(pending.notification.fireTime, clock().Now() + 2h);
    EXPECT_EQ(FiledReminders(), 1);
    EXPECT_EQ(Progress::notifications().GetNotificationId(FBMail::fbMailNotification), pending.id);

    FBMail::RemoveNotification();
    EXPECT_TRUE(service_->pending().empty());
    EXPECT_EQ(FiledReminders(), 0);
}

}  // namespace
