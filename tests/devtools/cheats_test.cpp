// The cheat panel's buttons, pressed through its windows as a click does, and what each does to
// the player's progress.
#include "devtools/debug_facade.h"
#include "devtools/dustrun_cheats.h"
#include "devtools/modal_window.h"
#include "devtools/progress_cheats.h"
#include "house_ads/house_video_scene.h"
#include "progress/fuel_fixture.h"
#include "services/ad_network_settings.h"
#include "services/advert_wrapper.h"
#include "services/house_ad_network.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class CheatsTest : public FuelTest {
protected:
    CheatsTest() {
        Store(20, "");
        GameEnergy::Init();
        Frames(1);
    }

    ModalWindow& Modal() { return DebugFacade::Init().modal(); }

    // Presses the buttons of `path` in turn, from the main window on; false when one is missing.
    bool PressPath(const std::vector<std::string>& path) {
        DustrunCheats::CreateCheats();
        for (const std::string& name : path) {
            const ModalWindow::Window* window = Modal().active();
            if (!window) return false;
            std::size_t i = 0;
            while (i < window->buttons.size() && window->buttons[i].Name != name) ++i;
            if (i == window->buttons.size()) return false;
            Modal().Press(i);
        }
        while (Modal().active()) Modal().Close();
        return true;
    }
};

TEST_F(CheatsTest, EachProgressCheatChangesWhatItNames) {
    struct Case {
        std::vector<std::string> path;
        std::function<int()> read;
        int change;
    };
    const auto game = [] { return &Progress::game(); };
    const Case cases[] = {
        {{"Add 1000 Coins"}, [&] { return game()->currency; }, progress_cheats::kCoins},
        {{"Add 1 Candy"}, [&] { return game()->candy; }, 1},
        {{"Energy", "Add 10 Fuel"}, [] { return GameEnergy::GetEnergy(); }, 10},
        {{"Energy", "Del 10 Fuel"}, [] { return GameEnergy::GetEnergy(); }, -10},
        {{"Boosters", "Berserk"}, [&] { return game()->boostBerserk; }, 1},
        {{"Boosters", "Repair"}, [&] { return game()->boostRepair; }, 1},
        {{"Boosters", "Revive"}, [&] { return game()->boostRevive; }, 1},
        {{"Next boss stage"}, [&] { return game()->bossLevel; }, 1},
        {{"Campaign won"}, [&] { return static_cast<int>(game()->tripIsEnded); }, 1},
        {{"Unlock all"}, [] { return static_cast<int>(Progress::premium().boughtItems[4] && Progress::Player().bougthShoes[0]); }, 1},
    };
    for (const Case& c : cases) {
        const int before = c.read();
        ASSERT_TRUE(PressPath(c.path)) << c.path.back();
        EXPECT_EQ(c.read() - before, c.change) << c.path.back();
    }
}

TEST_F(CheatsTest, LimitsHold) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<std::string> path;
        std::function<int()> read;
        int expected;
    };
    const Case cases[] = {
        {"the boss stage stops at the last", [] { Progress::game().bossLevel = 3; }, {"Next boss stage"},
         [] { return Progress::game().bossLevel; }, 3},
        {"fuel never goes below empty", [] { GameEnergy::AddFuel(-GameEnergy::GetEnergy() + 4); },
         {"Energy", "Del 10 Fuel"}, [] { return GameEnergy::GetEnergy(); }, 0},
        {"fuel may go above the barrel's maximum", [] { GameEnergy::AddFuel(GameEnergy::GetMaximum() - GameEnergy::GetEnergy()); },
         {"Energy", "Add 10 Fuel"}, [] { return GameEnergy::GetEnergy() - GameEnergy::GetMaximum(); }, 10},
    };
    for (const Case& c : cases) {
        c.prepare();
        ASSERT_TRUE(PressPath(c.path)) << c.name;
        EXPECT_EQ(c.read(), c.expected) << c.name;
    }
}

TEST_F(CheatsTest, TheNoVideoSwitchLeavesEveryVideoRequestWithoutAVideo) {
    RegisterHouseVideo();
    ASSERT_TRUE(HouseAdNetwork::Instance().IsRewardedVideoAvailable());
    ASSERT_TRUE(PressPath({"Video", "No video on/off"}));
    EXPECT_FALSE(HouseAdNetwork::Instance().IsRewardedVideoAvailable());
    int noVideo = 0;
    AdvertWrapper::instance().ShowTarnVideo([](bool) { FAIL() << "no reward without a video"; }, [&] { ++noVideo; },
                                            nullptr, "Cheat");
    Frames(3);
    EXPECT_EQ(noVideo, 1);
    ASSERT_TRUE(PressPath({"Video", "No video on/off"}));
    EXPECT_TRUE(AdNetworkSettings::Instance().videoAvailable);
}

TEST_F(CheatsTest, ChangesAreStoredAtOnce) {
    ASSERT_TRUE(PressPath({"Add 1000 Coins"}));
    const int coins = Progress::game().currency;
    DropProgress();
    EXPECT_EQ(Progress::game().currency, coins);
}

TEST_F(CheatsTest, TheTestNotificationReplacesTheDailyReminder) {
    const int old = LocalNotifications::ScheduleLocalNotification(1, "Dustrun", "old", 86400, true, false);
    Progress::notifications().Add(old, "daily");
    ASSERT_TRUE(PressPath({"test notifi 10 "}));
    const int id = Progress::notifications().GetNotificationId("daily");
    EXPECT_NE(id, old);
    const DeliveredNotification* test = notifications_->Find(id);
    ASSERT_TRUE(test);
    EXPECT_EQ(test->notification.channel, "channel10");
    EXPECT_EQ(test->notification.title, "Dustrun");
    EXPECT_EQ(test->notification.fireTime, clock().Now() + std::chrono::seconds(10));
    EXPECT_FALSE(notifications_->Find(old)) << "the old reminder is cancelled";
}

TEST_F(CheatsTest, TheMainWindowHoldsTwoButtonsALineAndComesBackAfterASubWindow) {
    DustrunCheats::CreateCheats();
    const ModalWindow::Window* main = Modal().active();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->title, "Some game cheats");
    EXPECT_EQ(main->linesCount, 2);
    std::size_t boosters = 0;
    while (boosters < main->buttons.size() && main->buttons[boosters].Name != "Boosters") ++boosters;
    Modal().Press(boosters);
    ASSERT_TRUE(Modal().active());
    EXPECT_EQ(Modal().active()->title, "Add b00ster");
    Modal().Close();
    ASSERT_TRUE(Modal().active());
    EXPECT_EQ(Modal().active()->id, DustrunCheats::instance()->mainWindow());
}

}  // namespace
