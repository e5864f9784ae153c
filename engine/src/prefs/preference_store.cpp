#include "engine/prefs/preference_store.h"

#include "engine/core/log.h"

#include <sqlite3.h>

#include <system_error>

namespace engine {

namespace {

constexpr const char* kFileName = "preferences.sqlite";

}  // namespace

PreferenceStore::PreferenceStore() = default;

std::filesystem::path PreferenceStore::FilePathIn(const std::filesystem::path& dataDir) { return dataDir / kFileName; }

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::Open(const std::filesystem::path& dataDir, std::string* error) {
    auto fail = [&](std::string reason, sqlite3* db) {
        if (db) sqlite3_close(db);
        if (error) *error = std::move(reason);
        return false;
    };

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return fail("cannot create the folder: " + ec.message(), nullptr);
    if (!std::filesystem::is_directory(dataDir, ec)) return fail("not a folder", nullptr);

    const std::filesystem::path file = FilePathIn(dataDir);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail(db ? sqlite3_errmsg(db) : "cannot open the database", db);
    if (sqlite3_db_readonly(db, "main") == 1) return fail("the database file is read-only", db);
    sqlite3_busy_timeout(db, 2000);

    auto exec = [&](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    std::string journalMode;
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            if (values[0]) *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &journalMode, nullptr);
    if (journalMode != "wal") return fail(std::string("cannot use a write-ahead log: ") + sqlite3_errmsg(db), db);
    // In WAL mode a commit survives the process being killed; Flush() checkpoints to the disk.
    if (!exec("PRAGMA synchronous=NORMAL") ||
        !exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") ||
        !exec("BEGIN IMMEDIATE") || !exec("COMMIT"))
        return fail(sqlite3_errmsg(db), db);

    std::map<std::string, Value, std::less<>> loaded;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &select, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(db), db);
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
            loaded.emplace(std::move(key), static_cast<std::int64_t>(sqlite3_column_int64(select, 1)));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            loaded.emplace(std::move(key),
                           std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db), db);

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", -1,
                           SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM preferences WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove,
                           nullptr) != SQLITE_OK) {
        std::string reason = sqlite3_errmsg(db);
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        return fail(reason, db);
    }

    Close();
    db_ = db;
    upsert_ = upsert;
    delete_ = remove;
    filePath_ = file;
    entries_ = std::move(loaded);
    return true;
}

void PreferenceStore::Close() {
    if (db_) {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(delete_);
        sqlite3_close(db_);
    }
    db_ = nullptr;
    upsert_ = delete_ = nullptr;
    filePath_.clear();
    entries_.clear();
    batchDepth_ = 0;
    batchFailed_ = false;
    writeErrorReported_ = false;
}

bool PreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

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
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(upsert_, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_int64(upsert_, 2, std::get<std::int64_t>(value));
    if (!Step(upsert_)) ReportWriteError(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
    if (!db_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!Step(delete_)) ReportWriteError(key);
}

void PreferenceStore::DeleteAll() {
    entries_.clear();
    if (db_ && !Exec("DELETE FROM preferences")) ReportWriteError("every entry");
}

void PreferenceStore::Flush() {
    if (db_ && !Exec("PRAGMA wal_checkpoint(TRUNCATE)")) ReportWriteError("the checkpoint");
}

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
    if (batchFailed_ || !Exec("COMMIT")) {
        ReportWriteError("a batch");
        // All or nothing: the file keeps the previous complete save.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    batchFailed_ = false;
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { store_.BeginTransaction(); }

PreferenceStore::Batch::~Batch() { store_.EndTransaction(); }

}  // namespace engine
