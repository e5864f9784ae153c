#include "engine/engine_fixture.h"
#include "services/reminder_toasts.h"
#include "ui/reminder_toast.h"

namespace {

class ReminderToastTest : public EngineTest {};

TEST_F(ReminderToastTest, RemindersQueueAndEachStaysItsTimeEvenWhilePaused) {
    ReminderToast::Plug();
    ReminderToast::Plug();  // a second plug does not listen twice
    EXPECT_EQ(ReminderToasts::requested().Count(), 1u);
    engine::GameTime().timeScale = 0;
    ReminderToasts::requested().Raise("Dustrun", "fuel is full");
    ReminderToasts::requested().Raise("Dustrun", "bonus");
    ASSERT_NE(ReminderToast::instance(), nullptr);
    Frames(1);
    EXPECT_EQ(ReminderToast::instance()->shownText(), "fuel is full");

    Frames(static_cast<int>(ReminderToast::kShownSeconds * 60) + 2);
    EXPECT_EQ(ReminderToast::instance()->shownText(), "bonus");
    Frames(static_cast<int>(ReminderToast::kShownSeconds * 60) + 2);
    EXPECT_EQ(ReminderToast::instance()->shownText(), "");
}

}  // namespace
