#include "engine_fixture.h"

#include "engine/prefs/preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class PreferenceStoreTest : public EngineTest {
protected:
    PreferenceStoreTest()
        : dir_(std::filesystem::temp_directory_path() / ("dustrun-prefs-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir_);
    }
    ~PreferenceStoreTest() override {
        engine::ClosePreferences();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(PreferenceStoreTest, EntriesSurviveReopeningTheFolder) {
    // Keys and values that would break SQL built as text are stored as they are.
    const std::string key = "Rated'); DROP TABLE preferences; --";
    {
        engine::PreferenceStore store;
        std::string error;
        ASSERT_TRUE(store.Open(dir_, &error)) << error;
        store.SetString(key, "it's \"quoted\"\nand two lines");
        store.SetInt("fbFirstLogin", 1);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        {
            engine::PreferenceStore::Batch outer(store);
            engine::PreferenceStore::Batch inner(store);
            store.SetInt("Rated", -5);
        }
    }
    engine::PreferenceStore store;
    ASSERT_TRUE(store.Open(dir_));
    EXPECT_EQ(store.GetString(key), "it's \"quoted\"\nand two lines");
    EXPECT_EQ(store.GetInt("fbFirstLogin"), 1);
    EXPECT_EQ(store.GetInt("Rated"), -5);
    EXPECT_EQ(store.GetString("Rated"), "-5");
    EXPECT_EQ(store.GetInt(key, 7), 7);
    EXPECT_FALSE(store.HasKey("gone"));

    store.DeleteAll();
    store.Flush();
    store.Close();  // one store owns the folder at a time
    engine::PreferenceStore again;
    ASSERT_TRUE(again.Open(dir_));
    EXPECT_TRUE(again.entries().empty());
}

TEST_F(PreferenceStoreTest, AnUnusableFolderLeavesTheStoreInMemoryWithOneError) {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "file") << "not a folder";
    engine::Preferences().SetString("kept", "1");
    EXPECT_FALSE(engine::OpenPreferences(dir_ / "file" / "dustrun"));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "progress is kept in memory"));
    EXPECT_FALSE(engine::Preferences().isPersistent());
    EXPECT_EQ(engine::Preferences().GetString("kept"), "1");
    engine::Preferences().SetString("later", "2");
    EXPECT_EQ(engine::Preferences().GetString("later"), "2");

}


TEST_F(PreferenceStoreTest, DumpListsEveryEntrySortedOnePerLine) {
    ASSERT_TRUE(engine::OpenPreferences(dir_));
    engine::Preferences().SetString("b", "two\nlines\\");
    engine::Preferences().SetInt("a", 3);
    std::ostringstream out;
    engine::DumpPreferences(out);
    EXPECT_EQ(out.str(), "a = 3\nb = two\\nlines\\\\\n");
}

TEST(DefaultDataDir, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(engine::DefaultDataDir(), std::filesystem::path("/data/home/dustrun"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(engine::DefaultDataDir().filename(), "dustrun");
    EXPECT_EQ(engine::DefaultDataDir().parent_path().filename(), "share");
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
