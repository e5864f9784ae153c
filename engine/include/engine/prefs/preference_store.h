// The persistent key-value preference store: text and integer values by key, kept in memory and,
// once a data folder is opened, written through to one SQLite database file (one table, WAL).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Own: the folder is this process's, locked while the store is open, and written to.
// Look: read what the folder holds and never write it (another copy may own it).
enum class StoreAccess { Own, Look };

// Where the entries live after Open.
enum class StoreState {
    Memory,    // nothing could be read: a fresh in-memory store
    Writable,  // read from the file, and every change is written back
    ReadOnly,  // read from the file (or nothing there), but nothing can be written: changes stay in memory
    Busy,      // another running copy owns the folder; nothing was read
};

class PreferenceStore {
public:
    using Value = std::variant<std::string, std::int64_t>;
    using Entries = std::map<std::string, Value, std::less<>>;

    static constexpr const char* kFileName = "preferences.sqlite";
    static constexpr const char* kLockName = "preferences.lock";

    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Creates the folder and the database if needed and loads every entry in place of what the
    // store held. A folder or file that cannot be written (read-only, disk full) is read and left
    // alone: true, state ReadOnly. A damaged file is moved aside, what still reads is carried into
    // a fresh file, and recovered() tells so. On failure (state Memory or Busy) the store keeps
    // what it held, in memory, and `error` tells why.
    bool Open(const std::filesystem::path& dataDir, std::string* error = nullptr,
              StoreAccess access = StoreAccess::Own);
    // Back to an empty in-memory store; the folder's lock is let go.
    void Close();
    // The database file Open keeps in `dataDir`.
    static std::filesystem::path FilePathIn(const std::filesystem::path& dataDir);
    bool isPersistent() const { return db_ != nullptr; }
    StoreState state() const { return state_; }
    // The file written to; empty unless the state is Writable.
    const std::filesystem::path& filePath() const { return filePath_; }
    // Why the last Open fell back to ReadOnly; empty otherwise.
    const std::string& readOnlyReason() const { return readOnlyReason_; }
    // The last Open found the file damaged: it now lies at setAsidePath() (empty if it could not be moved).
    bool recovered() const { return recovered_; }
    const std::filesystem::path& setAsidePath() const { return setAside_; }
    // A reader found an entry it cannot read (and kept its text aside): the file is damaged there,
    // and the player is told as for a damaged file.
    void NoteUnreadableEntry() { unreadableEntry_ = true; }
    // The last Open found the file damaged, or a reader found an entry it cannot read since.
    bool damageFound() const { return recovered_ || unreadableEntry_; }
    // True once per Open that went read-only or found damage: the player is told once.
    bool TakeTroubleNotice();

    bool HasKey(std::string_view key) const;
    // The text of an entry (an integer entry reads as its digits); nothing when absent.
    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    // An integer entry, or the fallback when absent or not an integer.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int64_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes everything written so far reach the disk (a checkpoint of the write-ahead log).
    void Flush();

    // Every write while a batch lives is one transaction: all of it reaches the file or none.
    // Batches nest; the outermost one commits when it ends.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };

    // Sorted by key.
    const Entries& entries() const { return entries_; }

private:
    void Write(std::string_view key, const Value& value);
    bool Step(sqlite3_stmt* statement);
    bool Exec(const char* sql);
    void ReportWriteError(std::string_view what);
    void BeginTransaction();
    void EndTransaction();

    bool OpenWritable(const std::filesystem::path& file, Entries& loaded, std::string& reason);
    void OpenReadOnly(const std::filesystem::path& file, Entries& loaded);
    bool TakeLock(const std::filesystem::path& dataDir, std::string& reason);
    void ReleaseLock();

    Entries entries_;
    std::filesystem::path filePath_;
    std::filesystem::path setAside_;
    std::string readOnlyReason_;
    StoreState state_ = StoreState::Memory;
    bool recovered_ = false;
    bool unreadableEntry_ = false;
    bool troubleTold_ = false;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    bool writeErrorReported_ = false;
};

}  // namespace engine
