/*
 * Covers the path between the progress records and the preference store: how keys are built, when
 * records are written, and what a load does with short, partial or damaged entries. Records are
 * loaded when the singleton is first used, so a test plants its entries or opens a store before
 * touching Progress, and drops the instance to force another load. Tests that need a real folder
 * open one under DataDir(); the others stay with the in-memory store.
 */
#include "progress_fixture.h"

#include "engine/core/scene.h"
#include "engine/store_trouble.h"
#include "engine/xml/xml.h"

namespace {

using ProgressStoreTest = ProgressTest;

// A second user of the store, with two fields of one type.
struct Counter {
    // Forms the first part of the key; the name given in VisitStored forms the last, as in
    // "Tally+Counter+second".
    static constexpr std::string_view kTypeName = "Tally+Counter";
    int value = 3;
    template <class V>
    void Visit(V& v) {
        v("value", value);
    }
};

// The base reaches the fields through the private VisitStored, hence the friend declaration. The
// using lines make ClearAllFields and SaveField callable from the tests.
class Tally : public ProgressBase<Tally> {
public:
    // Both fields share a type, so just the field name keeps their keys apart.
    Counter first, second;
    using ProgressBase<Tally>::ClearAllFields;
    using ProgressBase<Tally>::SaveField;

private:
    friend class ProgressBase<Tally>;
    template <class V>
    void VisitStored(V& v) {
        v("first", first);
        v("second", second);
    }
};

const char* kCarsKey = "Progress+CarUpgrades[]+p_cars";
const char* kGameKey = "Progress+Game+p_game";

TEST_F(ProgressStoreTest, KeysAreTypeNamePlusFieldName) {
    Progress::Save();
    std::vector<std::string> keys;
    for (const auto& [key, value] : engine::Preferences().entries()) keys.push_back(key);
    // The comparison is ordered, so the store must also list its entries sorted by key.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "Progress+CarUpgrades[]+p_cars", "Progress+EnergyConfig+p_gameEnergy", "Progress+Game+p_game",
                        "Progress+Levels+p_levels", "Progress+Notifications+p_notifications",
                        "Progress+PlayerUpgrades+p_player", "Progress+PremiumItems+p_premium",
                        "Progress+Review+p_review", "Progress+Settings+p_settings",
                        "Progress+Statistics+p_statistics", "Progress+Tutorial+p_tutorial"}));
}

TEST_F(ProgressStoreTest, NothingIsStoredBeforeTheFirstSave) {
    Progress::game().currency = 5;
    EXPECT_TRUE(engine::Preferences().entries().empty());
}

// Missing cars are appended with default upgrades: three stored entries load as five, with index 2
// keeping its armor level 4 and index 3 at 0. An array of seven is not cut down to five.
TEST_F(ProgressStoreTest, AStoredShortCarArrayLoadsWidenedAndALongOneWhole) {
    std::vector<Progress::CarUpgrades> three(3);
    three[2].armorActLev = 4;
    engine::Preferences().SetString(kCarsKey, engine::xml::Serialize(three));
    ASSERT_EQ(Progress::cars().size(), 5u);
    EXPECT_EQ(Progress::GetCar(2).armorActLev, 4);
    EXPECT_EQ(Progress::GetCar(3).armorActLev, 0);

    DropProgress();
    engine::Preferences().SetString(kCarsKey, engine::xml::Serialize(std::vector<Progress::CarUpgrades>(7)));
    EXPECT_EQ(Progress::cars().size(), 7u);
}

TEST_F(ProgressStoreTest, AbsentPacksStayAbsentAndMissingFieldsKeepDefaults) {
    Progress::levels().Pack(2).isOpen = true;
    Progress::levels().Pack(2).Level(3).isComplete = true;
    Progress::Save();
    // An entry written by an older version, lacking a field added later.
    engine::Preferences().SetString(kGameKey, "<Game><currency>12</currency></Game>");
    DropProgress();

    auto& levels = Progress::levels();
    // Reads _pack directly, because Pack(p) makes an absent entry and would spoil the check. The
    // same goes for _level below.
    for (int p = 0; p < 6; ++p) EXPECT_EQ(levels._pack[p].has_value(), p == 2) << p;
    ASSERT_TRUE(levels._pack[2]);
    EXPECT_FALSE(levels._pack[2]->_level[2].has_value());
    EXPECT_TRUE(levels._pack[2]->_level[3]->isComplete);
    EXPECT_EQ(Progress::game().currency, 12);
    EXPECT_EQ(Progress::game().FlyingEnemyesKilled, 19);
}

TEST_F(ProgressStoreTest, SaveFieldWritesOneFieldByName) {
    Tally* tally = Tally::GetInstance();
    tally->second.value = 9;
    // An unknown field name writes nothing and leaves the store empty.
    tally->SaveField("nothing");
    EXPECT_TRUE(engine::Preferences().entries().empty());
    tally->SaveField("second");
    ASSERT_EQ(engine::Preferences().entries().size(), 1u);
    EXPECT_NE(engine::Preferences().GetString("Tally+Counter+second", "").find("<value>9</value>"), std::string::npos);
    tally->ClearAllFields();
    // Clearing puts back the value from the member initializer, 3, not zero.
    EXPECT_EQ(tally->second.value, 3);
}

TEST_F(ProgressStoreTest, SaveByTypeWritesOnlyItsKey) {
    Progress::GetInstance();
    Progress::Save<Progress::Game>();
    ASSERT_EQ(engine::Preferences().entries().size(), 1u);
    EXPECT_TRUE(engine::Preferences().HasKey(kGameKey));

    engine::Preferences().DeleteAll();
    // The type alone picks the field here, and the whole vector type stands for the car array.
    Progress::Save<std::vector<Progress::CarUpgrades>>();
    ASSERT_EQ(engine::Preferences().entries().size(), 1u);
    EXPECT_TRUE(engine::Preferences().HasKey(kCarsKey));
}

TEST_F(ProgressStoreTest, ProgressSurvivesARestart) {
    ASSERT_TRUE(engine::OpenPreferences(DataDir()));
    Progress::game().currency = 1234;
    Progress::levels().Lang = "de";
    Progress::statistics().daysInGame = {"2026.06.14"};
    Progress::Save();
    // The instance goes before the store closes, and the store is open again before Progress is
    // next used, since that use does the loading. DataDir() empties the folder just on its first
    // call, so the second open finds the saved data.
    DropProgress();
    engine::ClosePreferences();

    ASSERT_TRUE(engine::OpenPreferences(DataDir()));
    EXPECT_EQ(Progress::game().currency, 1234);
    EXPECT_EQ(Progress::levels().Lang, "de");
    EXPECT_EQ(Progress::statistics().daysInGame, (std::vector<std::string>{"2026.06.14"}));
}

// A full disk (or a read-only folder) must not turn the real player into a fresh one.
TEST_F(ProgressStoreTest, ProgressOnADiskThatCannotBeWrittenIsPlayedAndNeverOverwritten) {
    ASSERT_TRUE(engine::OpenPreferences(DataDir()));
    Progress::game().currency = 1234;
    Progress::Save();
    DropProgress();
    engine::ClosePreferences();
    {
        DiskFull full;
        ASSERT_TRUE(engine::OpenPreferences(DataDir()));
        EXPECT_EQ(engine::Preferences().state(), engine::StoreState::ReadOnly);
        EXPECT_EQ(Progress::game().currency, 1234);
        // The records can still be changed in memory, but neither the Reset, which normally
        // empties the store, nor the Save after it may reach the file.
        Progress::game().currency = 0;
        Progress::GetInstance()->Reset();
        Progress::Save();
        DropProgress();
        engine::ClosePreferences();
    }
    // Opened after the block has ended and `full` is gone, so the value read is what the disk
    // really kept.
    ASSERT_TRUE(engine::OpenPreferences(DataDir()));
    EXPECT_EQ(Progress::game().currency, 1234);
}

TEST_F(ProgressStoreTest, AnUnreadableEntryIsKeptAsideAndTakesItsDefault) {
    engine::Preferences().SetString(kGameKey, "<Game><currency>lots</currency></Game>");
    // Damaged in a different way: the closing Settings tag is missing. The isMusic value before
    // the break is readable, yet the record still takes its default of true, so a broken entry is
    // dropped whole and not half applied.
    engine::Preferences().SetString("Progress+Settings+p_settings", "<Settings><isMusic>false</isMusic>");
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_TRUE(Progress::settings().isMusic);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, kGameKey));
    EXPECT_TRUE(engine::Preferences().damageFound()) << "the player is told";
    EXPECT_EQ(engine::Preferences().GetString(std::string(kGameKey) + ".corrupt"),
              "<Game><currency>lots</currency></Game>");
    // Saving writes a good entry under the original key and must leave the copy set aside under
    // ".corrupt" alone.
    Progress::Save();
    EXPECT_TRUE(engine::Preferences().HasKey(std::string(kGameKey) + ".corrupt"));
}

TEST_F(ProgressStoreTest, SavesAfterSceneLoadsPausesAndQuit) {
    engine().scenes().RegisterScene("Next", [](engine::Scene&) {});
    Progress::game().currency = 1;
    engine().scenes().LoadScene("Next");
    Frames(1);
    // Parses the text in the store instead of asking Progress, whose record in memory would show
    // the new currency even if nothing had been saved.
    auto stored = [] {
        Progress::Game g;
        engine::xml::Deserialize(engine::Preferences().GetString(kGameKey, ""), g);
        return g.currency;
    };
    EXPECT_EQ(stored(), 1);
    Progress::game().currency = 2;
    engine().application().SetPaused(true);
    EXPECT_EQ(stored(), 2);
    Progress::game().currency = 3;
    // Resuming saves as well as pausing, so a change made while paused is stored.
    engine().application().SetPaused(false);
    EXPECT_EQ(stored(), 3);
    Progress::game().currency = 4;
    engine().Shutdown();
    EXPECT_EQ(stored(), 4);
}

}  // namespace
