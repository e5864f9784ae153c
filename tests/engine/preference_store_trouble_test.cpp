// A data folder that cannot be written, a damaged database file, and two owners of one folder.
#include "engine_fixture.h"
#include "store_trouble.h"

#include "engine/prefs/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites `size` bytes at `offset` past where `text` first stands in the file.
void ChangeAfter(const fs::path& file, const std::string& text, std::size_t offset, const char* bytes) {
    const std::size_t at = Bytes(file).find(text);
    ASSERT_NE(at, std::string::npos) << text;
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(static_cast<std::streamoff>(at + offset));
    io.write(bytes, static_cast<std::streamsize>(std::char_traits<char>::length(bytes)));
}

class PreferenceStoreTroubleTest : public EngineTest {
protected:
    PreferenceStoreTroubleTest()
        : dir_(fs::temp_directory_path() / ("dustrun-trouble-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(dir_);
    }
    ~PreferenceStoreTroubleTest() override {
        engine::ClosePreferences();
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    // A closed store of many rows (over many pages), checkpointed into the file alone.
    engine::PreferenceStore::Entries Fill(int rows = 300) {
        engine::PreferenceStore store;
        EXPECT_TRUE(store.Open(dir_));
        {
            engine::PreferenceStore::Batch batch(store);
            for (int i = 0; i < rows; ++i)
                store.SetString("Progress+Record" + std::to_string(1000 + i), std::string(400, char('a' + i % 26)));
            store.SetInt("Rated", 1);
        }
        store.Flush();
        engine::PreferenceStore::Entries written = store.entries();
        store.Close();
        return written;
    }

    fs::path file() const { return dir_ / engine::PreferenceStore::kFileName; }

    fs::path dir_;
};

TEST_F(PreferenceStoreTroubleTest, AFolderThatCannotBeWrittenIsReadAndNeverWritten) {
    struct Case {
        const char* name;
        bool fileReadOnly;
        bool folderReadOnly;
        bool diskFull;
    };
    const Case cases[] = {
        {"read-only file", true, false, false},
        {"read-only folder", false, true, false},
        {"both read-only", true, true, false},
        {"full disk", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        const auto written = Fill();
        const std::string before = Bytes(file());
        {
            PermissionsHold permissions;
            if (c.fileReadOnly) fs::permissions(file(), fs::perms::owner_read);
            if (c.folderReadOnly) fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
            std::optional<DiskFull> full;
            if (c.diskFull) full.emplace();

            engine::PreferenceStore& store = engine::Preferences();
            ASSERT_TRUE(engine::OpenPreferences(dir_));
            EXPECT_EQ(store.state(), engine::StoreState::ReadOnly);
            EXPECT_EQ(store.entries(), written);
            EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "will not be saved"));
            EXPECT_TRUE(store.TakeTroubleNotice());
            EXPECT_FALSE(store.TakeTroubleNotice());
            // Changes live in memory; the file keeps the real progress.
            store.SetString("Progress+Record1000", "fresh default");
            store.DeleteAll();
            store.Flush();
            EXPECT_TRUE(store.entries().empty());
            engine::ClosePreferences();
            fs::permissions(dir_, fs::perms::owner_all);
            fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        }
        EXPECT_EQ(Bytes(file()), before);
        engine::PreferenceStore again;
        ASSERT_TRUE(again.Open(dir_));
        EXPECT_EQ(again.state(), engine::StoreState::Writable);
        EXPECT_EQ(again.entries(), written);
        EXPECT_FALSE(again.TakeTroubleNotice());
        log_.Clear();
    }
}

TEST_F(PreferenceStoreTroubleTest, ADamagedFileIsSetAsideAndWhatStillReadsIsCarriedOver) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
        bool someRowsRead;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(5000, 'x'); }, false},
        {"cut in half", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, true},
        {"a page header overwritten",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2 / 4096 * 4096));
             io.write("\x77\x77\x77\x77\x77\x77\x77\x77", 8);
         },
         true},
        // Pages that SQLite finds sound, with a byte changed in what an entry holds (the key, still
        // in order, where it stands before its value in the table's leaf).
        {"a byte of a value changed", [](const fs::path& f) { ChangeAfter(f, "Progress+Record1151v", 200, "w"); }, true},
        {"a byte of a key changed", [](const fs::path& f) { ChangeAfter(f, "Progress+Record1150u", 18, "/"); }, true},
        {"a column renamed in the table's schema", [](const fs::path& f) { ChangeAfter(f, "value, checksum", 4, "f"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        const auto written = Fill();
        c.damage(file());
        const std::string damaged = Bytes(file());

        engine::PreferenceStore& store = engine::Preferences();
        ASSERT_TRUE(engine::OpenPreferences(dir_));
        EXPECT_EQ(store.state(), engine::StoreState::Writable);
        ASSERT_TRUE(store.recovered());
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "was damaged"));
        // Kept as it was, beside the fresh file.
        ASSERT_FALSE(store.setAsidePath().empty());
        EXPECT_EQ(store.setAsidePath().parent_path(), dir_);
        EXPECT_EQ(Bytes(store.setAsidePath()), damaged);
        // What came back is what was written, never a garbled value.
        for (const auto& [key, value] : store.entries()) {
            auto original = written.find(key);
            ASSERT_NE(original, written.end()) << key;
            EXPECT_EQ(original->second, value) << key;
        }
        if (c.someRowsRead) {
            EXPECT_GT(store.entries().size(), 0u);
        }
        EXPECT_LT(store.entries().size(), written.size() + 1);
        EXPECT_TRUE(store.TakeTroubleNotice());
        EXPECT_FALSE(store.TakeTroubleNotice());
        const auto recovered = store.entries();
        engine::ClosePreferences();

        // The fresh file holds what was recovered and is sound: no second notice.
        engine::PreferenceStore again;
        ASSERT_TRUE(again.Open(dir_));
        EXPECT_FALSE(again.recovered());
        EXPECT_EQ(again.entries(), recovered);
        EXPECT_FALSE(again.TakeTroubleNotice());
        log_.Clear();
    }
}

TEST_F(PreferenceStoreTroubleTest, AFileFromBeforeChecksumsReadsWholeAndGainsThemAsEntriesAreWritten) {
    fs::create_directories(dir_);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                           "INSERT INTO preferences VALUES ('Progress+Game+p_game', '<Game>1</Game>'), ('Rated', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    engine::PreferenceStore store;
    ASSERT_TRUE(store.Open(dir_));
    EXPECT_FALSE(store.recovered());
    EXPECT_EQ(store.GetString("Progress+Game+p_game"), "<Game>1</Game>");
    EXPECT_EQ(store.GetInt("Rated"), 1);
    store.SetString("Progress+Game+p_game", "<Game>3</Game>");
    store.Flush();
    store.Close();
    ChangeAfter(file(), "<Game>3", 6, "4");
    ASSERT_TRUE(store.Open(dir_));
    EXPECT_TRUE(store.recovered()) << "the entry written again carries its checksum";
    EXPECT_FALSE(store.HasKey("Progress+Game+p_game"));
    EXPECT_EQ(store.GetInt("Rated"), 1);
}

TEST_F(PreferenceStoreTroubleTest, OneStoreOwnsAFolderWhileItIsOpen) {
    engine::PreferenceStore first;
    ASSERT_TRUE(first.Open(dir_));
    first.SetInt("Rated", 1);

    engine::PreferenceStore second;
    second.SetString("held", "x");
    std::string error;
    EXPECT_FALSE(second.Open(dir_, &error));
    EXPECT_EQ(second.state(), engine::StoreState::Busy);
    EXPECT_NE(error.find("another copy"), std::string::npos) << error;
    EXPECT_EQ(second.GetString("held"), "x");
    second.SetInt("Rated", 5);

    // Looking needs no ownership and writes nothing.
    engine::PreferenceStore looker;
    ASSERT_TRUE(looker.Open(dir_, nullptr, engine::StoreAccess::Look));
    EXPECT_EQ(looker.GetInt("Rated"), 1);
    looker.SetInt("Rated", 9);

    first.Close();
    ASSERT_TRUE(second.Open(dir_));
    EXPECT_EQ(second.state(), engine::StoreState::Writable);
    EXPECT_EQ(second.GetInt("Rated"), 1);
}

// The lock is the operating system's, so it holds against another process too.
TEST_F(PreferenceStoreTroubleTest, AFolderLockedByAnotherProcessIsBusy) {
    fs::create_directories(dir_);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open((dir_ / engine::PreferenceStore::kLockName).c_str(), O_RDWR | O_CREAT, 0644);
        const char ok = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        [[maybe_unused]] auto w = write(ready[1], &ok, 1);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    engine::PreferenceStore store;
    EXPECT_FALSE(store.Open(dir_));
    EXPECT_EQ(store.state(), engine::StoreState::Busy);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The lock went with the process.
    EXPECT_TRUE(store.Open(dir_));
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
