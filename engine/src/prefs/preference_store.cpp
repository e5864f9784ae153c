/*
 * Keeps key/value entries in a map in memory and mirrors changes into an SQLite file. Reads use
 * the map alone; a write changes the map first and the file second, so a failed write still leaves
 * the value for the running process. An Open that gets past its folder check ends writable under a
 * folder lock, read-only with what could be read, or busy. db_ and its two prepared statements are
 * set and cleared together, and with a null db_ a write stops at the map. Nested batches share one
 * transaction, which a single failed statement turns into a rollback.
 */
#include "engine/prefs/preference_store.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

namespace file = preference_file;

}  // namespace

PreferenceStore::PreferenceStore() = default;

std::filesystem::path PreferenceStore::FilePathIn(const std::filesystem::path& dataDir) { return dataDir / kFileName; }

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::TakeLock(const std::filesystem::path& dataDir, std::string& reason) {
    const std::filesystem::path lockPath = dataDir / kLockName;
    // Close-on-exec matters for the lock: a program started from here would otherwise inherit the
    // descriptor and keep the folder locked after this process has let go.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::string("cannot make the lock file: ") + std::strerror(errno);
        return false;
    }
    // Held by the open descriptor: it goes with the process, also when the process is killed.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since close() may overwrite errno before the message is made.
        const int why = errno;
        ::close(fd);
        reason = why == EWOULDBLOCK ? "another copy of the game is using this data folder"
                                    : std::string("cannot lock the data folder: ") + std::strerror(why);
        // Open tells a folder in use from one that cannot be written by this state alone, so it is
        // set for that one cause only.
        if (why == EWOULDBLOCK) state_ = StoreState::Busy;
        return false;
    }
    lockFd_ = fd;
    return true;
}

void PreferenceStore::ReleaseLock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

// On success db_, upsert_ and delete_ are all set. On failure none of them is and the connection
// is closed, but `loaded` may already hold salvaged entries with recovered_ set, and Open goes on
// with those.
bool PreferenceStore::OpenWritable(const std::filesystem::path& path, Entries& loaded, std::string& reason) {
    sqlite3* db = file::Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db) {
        reason = "cannot open the database";
        return false;
    }
    // Takes the text by value because sqlite3_errmsg points into the connection: the copy is made
    // before sqlite3_close frees it.
    auto fail = [&](std::string why) {
        sqlite3_close(db);
        reason = std::move(why);
        return false;
    };
    if (sqlite3_db_readonly(db, "main") == 1) return fail("the database file is read-only");
    const file::Health health = file::Check(db);
    if (health == file::Health::Unusable) return fail(std::string("cannot check the database: ") + sqlite3_errmsg(db));
    if (health == file::Health::Damaged) {
        // Salvage has to run on the damaged file while it is still open; after the move a new,
        // empty database takes its place and WriteAll fills it with these entries.
        loaded = file::Salvage(db);
        sqlite3_close(db);
        db = nullptr;
        std::optional<std::filesystem::path> aside = file::MoveAside(path, Engine::Get().clock().Now());
        recovered_ = true;
        // A damaged file that cannot be moved is never written over: what was read stays in memory.
        if (!aside) {
            reason = "the damaged database cannot be moved aside";
            return false;
        }
        setAside_ = *aside;
        db = file::Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!db) {
            reason = "cannot make a fresh database";
            return false;
        }
        if (!file::Prepare(db, reason)) return fail(reason);
        if (!file::WriteAll(db, loaded)) return fail(std::string("cannot write what was recovered: ") + sqlite3_errmsg(db));
    } else {
        if (!file::Prepare(db, reason)) return fail(reason);
        if (!file::ReadAll(db, loaded)) return fail(sqlite3_errmsg(db));
    }

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO preferences (key, value, checksum) VALUES (?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM preferences WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove,
                           nullptr) != SQLITE_OK) {
        // Copied before the statements are finalized, as later calls on the connection can change
        // the message. Finalizing a null statement does nothing, so this branch serves a failure
        // of either prepare.
        std::string why = sqlite3_errmsg(db);
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        return fail(why);
    }
    db_ = db;
    upsert_ = upsert;
    delete_ = remove;
    return true;
}

// Fills `loaded` as far as the file allows and reports no failure: with no file, or none that
// opens, the entries stay empty.
void PreferenceStore::OpenReadOnly(const std::filesystem::path& path, Entries& loaded) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    sqlite3* db = file::Open(path, SQLITE_OPEN_READONLY);
    file::Health health = db ? file::Check(db) : file::Health::Unusable;
    if (health == file::Health::Unusable) {
        // A write-ahead log in a folder that cannot be written cannot be shared: read the file as it
        // lies (what the log holds of the last moments before a crash is not seen).
        sqlite3_close(db);
        db = file::Open("file:" + path.string() + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        health = db ? file::Check(db) : file::Health::Unusable;
    }
    if (health == file::Health::Sound) {
        // ReadAll leaves `loaded` alone when it fails, so a file that passed the check but breaks
        // off while being read is gone through again row by row.
        if (!file::ReadAll(db, loaded)) loaded = file::Salvage(db);
    } else if (db) {
        loaded = file::Salvage(db);
        recovered_ = health == file::Health::Damaged;
    }
    sqlite3_close(db);
}

// Returns true for a read-only store too, so a caller that needs saving must look at the state. A
// path that is not a folder is refused before Close, which leaves the store as it was.
bool PreferenceStore::Open(const std::filesystem::path& dataDir, std::string* error, StoreAccess access) {
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    std::error_code ec;
    if (access == StoreAccess::Own) std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir, ec)) {
        return fail(access == StoreAccess::Own && ec ? "cannot create the folder: " + ec.message() : "not a folder");
    }
    // Close empties entries_, so a copy is kept to put back if another process holds the folder;
    // the values then live on in memory without a file.
    Entries held = entries_;
    Close();

    const std::filesystem::path path = dataDir / kFileName;
    Entries loaded;
    std::string reason = "it is only looked at";
    // The order counts: the lock is taken before the database is touched. With any access but Own
    // neither call runs, and `reason` keeps its first text.
    if (access == StoreAccess::Own && TakeLock(dataDir, reason) && OpenWritable(path, loaded, reason)) {
        filePath_ = path;
        entries_ = std::move(loaded);
        state_ = StoreState::Writable;
        return true;
    }
    if (state_ == StoreState::Busy) {
        entries_ = std::move(held);
        return fail(reason);
    }
    // Read what is there and never write it: the player's progress is not replaced by defaults.
    if (!recovered_) OpenReadOnly(path, loaded);
    ReleaseLock();
    entries_ = std::move(loaded);
    state_ = StoreState::ReadOnly;
    readOnlyReason_ = reason;
    return true;
}

// Puts every field back to its state before opening, so it can be called twice or on a store that
// was never opened. The statements go first, because sqlite3_close refuses a connection that still
// has some, and the lock goes after the connection, so the next owner never overlaps with this
// one. A batch still open finds a depth of 0 at its end and does nothing.
void PreferenceStore::Close() {
    if (db_) {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(delete_);
        sqlite3_close(db_);
    }
    ReleaseLock();
    db_ = nullptr;
    upsert_ = delete_ = nullptr;
    filePath_.clear();
    setAside_.clear();
    readOnlyReason_.clear();
    state_ = StoreState::Memory;
    recovered_ = false;
    unreadableEntry_ = false;
    troubleTold_ = false;
    entries_.clear();
    batchDepth_ = 0;
    batchFailed_ = false;
    writeErrorReported_ = false;
}

// Gives true at most once per opening, and only for a read-only store or one where damage was
// found; Close arms it again.
bool PreferenceStore::TakeTroubleNotice() {
    if (troubleTold_ || (state_ != StoreState::ReadOnly && !damageFound())) return false;
    troubleTold_ = true;
    return true;
}

bool PreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

// A stored integer is given as decimal text, so 42 reads as "42". GetInt does not convert the
// other way: the text "42" gives its fallback.
std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    if (auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::to_string(std::get<std::int64_t>(it->second));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto value = GetString(key);
    return value ? std::move(*value) : std::string(fallback);
}

std::int64_t PreferenceStore::GetInt(std::string_view key, std::int64_t fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    if (auto* number = std::get_if<std::int64_t>(&it->second)) return *number;
    return fallback;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, Value(std::string(value))); }

void PreferenceStore::SetInt(std::string_view key, std::int64_t value) { Write(key, Value(value)); }

void PreferenceStore::Write(std::string_view key, const Value& value) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        entries_.emplace(std::string(key), value);
    else
        it->second = value;
    if (!db_) return;
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy. That holds because key and
    // value outlive Step, which clears the bindings before it returns.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsert_, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_int64(upsert_, 2, std::get<std::int64_t>(value));
    // Must come from the same function the check at opening uses, or the row would count as damage
    // next time.
    sqlite3_bind_int64(upsert_, 3, file::Checksum(key, value));
    if (!Step(upsert_)) ReportWriteError(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
    if (!db_) return;
    // Runs even when the map lacks the key; a DELETE that matches no row still ends in
    // SQLITE_DONE.
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!Step(delete_)) ReportWriteError(key);
}

void PreferenceStore::DeleteAll() {
    entries_.clear();
    if (db_ && !Exec("DELETE FROM preferences")) ReportWriteError("every entry");
}

void PreferenceStore::Flush() {
    // Moves the commits in the write-ahead log into the database file and cuts the log to zero
    // length.
    if (db_ && !Exec("PRAGMA wal_checkpoint(TRUNCATE)")) ReportWriteError("the checkpoint");
}

// Resets and unbinds the statement whatever the result, so it is ready for the next call and keeps
// no pointer to the caller's data. A failure inside a batch marks the whole batch.
bool PreferenceStore::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    if (batchDepth_ > 0) batchFailed_ = true;
    return false;
}

bool PreferenceStore::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    if (batchDepth_ > 0) batchFailed_ = true;
    return false;
}

void PreferenceStore::ReportWriteError(std::string_view what) {
    // Once per opening: a full disk would otherwise repeat it at every save.
    if (writeErrorReported_) return;
    writeErrorReported_ = true;
    Log::Error("Preferences: cannot write {} to \"{}\": {}; progress is kept in memory", what, filePath_.string(),
               sqlite3_errmsg(db_));
}

// Only the outermost call begins a transaction. With two nested batches the depth goes 0 to 1
// (BEGIN), 1 to 2, then back to 1 and to 0 (COMMIT). The depth is counted without a database too,
// so that calls stay paired. IMMEDIATE takes the write lock here and not at the first write.
void PreferenceStore::BeginTransaction() {
    if (batchDepth_++ > 0 || !db_) return;
    batchFailed_ = false;
    if (!Exec("BEGIN IMMEDIATE")) {
        batchFailed_ = true;
        ReportWriteError("a batch");
    }
}

void PreferenceStore::EndTransaction() {
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !db_) return;
    if (sqlite3_get_autocommit(db_)) return;  // the transaction never began
    // After a failed statement COMMIT is not even tried. The report comes before the rollback,
    // which would replace the message it reads from the connection. The map is not rolled back and
    // keeps the newer values.
    if (batchFailed_ || !Exec("COMMIT")) {
        ReportWriteError("a batch");
        // All or nothing: the file keeps the previous complete save.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    batchFailed_ = false;
}

// Ties the transaction to a scope; the store must outlive the batch, which holds a reference to
// it.
PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { store_.BeginTransaction(); }

PreferenceStore::Batch::~Batch() { store_.EndTransaction(); }

}  // namespace engine
