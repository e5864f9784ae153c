/*
 * Exercises the progress records in memory: their default XML text, the lookups over
 * notifications, packs and cars, the counting of days, and the full reset. Tests change records
 * through the static accessors of Progress and read them back through the same objects, so each
 * step builds on the state left by the one before it. Day-based results depend on the fixture's
 * clock, which the tests move by hand.
 */
#include "progress_fixture.h"

#include "engine/xml/xml.h"
#include "services/analytics_manager.h"
#include "services/service_outlets.h"

#include <chrono>

namespace {

// Compared as a whole, so element order, indentation, the self-closed form of empty strings and
// the nonzero defaults (20, 15 and 19) all count as part of the stored format.
constexpr const char* kFreshGame = R"(<?xml version="1.0" encoding="utf-8"?>
<Game xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <GDPRads>1</GDPRads>
  <showGDPRads>false</showGDPRads>
  <showAge>false</showAge>
  <yourAge>0</yourAge>
  <activeCar>0</activeCar>
  <currency>0</currency>
  <candy>0</candy>
  <energy>0</energy>
  <boostBerserk>0</boostBerserk>
  <boostRepair>0</boostRepair>
  <boostRevive>0</boostRevive>
  <bossLevel>0</bossLevel>
  <lastAddedDate />
  <lastVideoWatchedTime />
  <lastVideoWatchedTimeGetFuel />
  <isComicsShowed>false</isComicsShowed>
  <isFinalComicsShowed>false</isFinalComicsShowed>
  <tripIsEnded>false</tripIsEnded>
  <StaticEnemyesKilled>20</StaticEnemyesKilled>
  <RuningEnemyesKilled>15</RuningEnemyesKilled>
  <FlyingEnemyesKilled>19</FlyingEnemyesKilled>
</Game>)";

std::string FreshCars() {
    std::string text = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfCarUpgrades xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">)";
    for (int i = 0; i < 5; ++i)
        text += R"(
  <CarUpgrades>
    <armorActLev>0</armorActLev>
    <launcherActLev>0</launcherActLev>
    <rechargerActLev>0</rechargerActLev>
    <ramActLev>0</ramActLev>
  </CarUpgrades>)";
    return text + "\n</ArrayOfCarUpgrades>";
}

using ProgressRecordsTest = ProgressTest;

TEST_F(ProgressRecordsTest, FreshRecordsHaveTheStandardText) {
    EXPECT_EQ(engine::xml::Serialize(Progress::game()), kFreshGame);
    EXPECT_EQ(engine::xml::Serialize(Progress::cars()), FreshCars());
    // The daily bonus date is midnight UTC ten days back: the clock stands at 2026-06-15 12:00 UTC.
    EXPECT_NE(engine::xml::Serialize(Progress::levels()).find("<TakeDate>2026-06-05T00:00:00Z</TakeDate>"),
              std::string::npos);
    // Searching for the bare opening "<values" would also catch a self-closed element, so the
    // field has to be left out of the text altogether.
    const std::string energy = engine::xml::Serialize(Progress::gameEnergy());
    EXPECT_EQ(energy.find("<values"), std::string::npos);
    EXPECT_EQ(engine::xml::Serialize(Progress::notifications()).find("<list"), std::string::npos);
}

// A lookup by name returns the first match, or -1 if there is none. Ids need not be unique:
// Remove(7) takes out both the first "fuel" and "bonus", which leaves "fuel" with id 8. Removing
// "fuel" by name then leaves just the empty entry with id 0 that was there from the start.
TEST_F(ProgressRecordsTest, NotificationsStartWithOneEmptyEntry) {
    auto& n = Progress::notifications();
    EXPECT_EQ(n.GetNotificationId(""), 0);
    EXPECT_EQ(n.GetNotificationId("fuel"), -1);
    n.Add(7, "fuel");
    n.Add(8, "fuel");
    n.Add(7, "bonus");
    EXPECT_EQ(n.GetNotificationId("fuel"), 7);
    n.Remove(7);
    EXPECT_EQ(n.GetNotificationId("fuel"), 8);
    EXPECT_EQ(n.GetNotificationId("bonus"), -1);
    n.Remove(std::string_view("fuel"));
    EXPECT_EQ(n.notifications.size(), 1u);
}

// The last available pack is the end of an unbroken run of open ones, not the highest open one.
// With 2 and 4 open, the closed 3 stops the search at 2; opening 3 joins them and gives 4. A
// closed pack 1 does not stop it. Levels follow the same rule: 2 to 9 open gives 9, and closing 5
// gives 4.
TEST_F(ProgressRecordsTest, LastAvailablePackAndLevel) {
    auto& levels = Progress::levels();
    EXPECT_EQ(levels.GetLastAvailablePack(), 1);
    levels.Pack(1).isOpen = false;
    levels.Pack(5).isOpen = false;
    levels.Pack(2).isOpen = true;
    levels.Pack(4).isOpen = true;
    EXPECT_EQ(levels.GetLastAvailablePack(), 2);
    levels.Pack(3).isOpen = true;
    EXPECT_EQ(levels.GetLastAvailablePack(), 4);

    auto& pack = levels.Pack(4);
    for (int l = 2; l <= 9; ++l) pack.Level(l).isOpen = true;
    pack.Level(10).isOpen = false;
    EXPECT_EQ(levels.GetLastAvailableLevelInPack(4), 9);
    pack.Level(5).isOpen = false;
    EXPECT_EQ(levels.GetLastAvailableLevelInPack(4), 4);

    std::uint8_t p = 0, l = 0;
    levels.SetActiveLastAvailable(p, l);
    EXPECT_EQ(p, 4);
    EXPECT_EQ(l, 4);
    // A stored pack number out of range falls back instead of running off the array.
    levels.active_pack = 200;
    // Comparing addresses shows that the fallback is pack 5 itself, the last of the six, and not a
    // copy.
    EXPECT_EQ(&levels.Pack(), &levels.Pack(5));
}

TEST_F(ProgressRecordsTest, RetentionIsSentOncePerDay) {
    ServiceOutlets::Plug();
    std::vector<std::string> reports;
    const engine::Subscription reported = AnalyticsManager::onEvent.Subscribe(
        [&](const AnalyticsRecord& r) { reports.push_back(std::string(r.category) + " " + std::string(r.label)); });
    auto& levels = Progress::levels();
    levels.SendRetention();
    levels.SendRetention();
    ASSERT_EQ(levels.retention.size(), 1u);
    // The second call on the same day adds no entry and sends no report.
    EXPECT_EQ(reports, (std::vector<std::string>{"retention 1", "rolling_retention 1"}));

    reports.clear();
    clock().ShiftWallClock(std::chrono::hours{24 * 3});
    levels.SendRetention();
    EXPECT_EQ(levels.retention.size(), 2u);
    // Three days later the first number is the day counted from the first one, 1 + 3 = 4, while
    // the rolling number is 2, matching the two days on which a report was sent.
    EXPECT_EQ(reports, (std::vector<std::string>{"retention 4", "rolling_retention 2"}));
}

TEST_F(ProgressRecordsTest, DaysInGameCountEachDayOnce) {
    auto& statistics = Progress::statistics();
    // The call itself records today's date, so asking again on the same day must not add a second
    // one.
    EXPECT_EQ(statistics.getTotalDaysInGame(), 1);
    EXPECT_EQ(statistics.getTotalDaysInGame(), 1);
    clock().ShiftWallClock(std::chrono::hours{24});
    EXPECT_EQ(statistics.getTotalDaysInGame(), 2);
    EXPECT_EQ(statistics.daysInGame.front().size(), 10u);
}

TEST_F(ProgressRecordsTest, CarFollowsTheActiveVehicle) {
    Progress::game().activeCar = 2;
    Progress::GetCar(2).armorActLev = 3;
    EXPECT_EQ(&Progress::Car(), &Progress::GetCar(2));
    // The load check cannot catch an index set during play, so Car() has to fall back to vehicle 0
    // by itself.
    Progress::game().activeCar = 9;
    EXPECT_EQ(&Progress::Car(), &Progress::GetCar(0));
}

TEST_F(ProgressRecordsTest, ResetClearsTheStoreAndEveryRecord) {
    Progress::Player().hatActLev = 2;
    Progress::game().StaticEnemyesKilled = 3;
    Progress::settings().isMusic = false;
    Progress::cars().resize(7);
    Progress::cars()[6].ramActLev = 4;
    Progress::Save();
    Progress::GetInstance()->Reset();
    EXPECT_TRUE(engine::Preferences().entries().empty());
    EXPECT_EQ(Progress::Player().hatActLev, -1);
    EXPECT_EQ(Progress::game().StaticEnemyesKilled, 20);
    EXPECT_TRUE(Progress::settings().isMusic);
    // The car array is reset entry by entry and keeps its length, so the two extra cars remain but
    // with zeroed upgrades.
    ASSERT_EQ(Progress::cars().size(), 7u);
    EXPECT_EQ(Progress::cars()[6].ramActLev, 0);
}

}  // namespace
