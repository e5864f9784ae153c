#include "engine/prefs/preference_file.h"

#include "engine/core/fnv1a.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>
#include <vector>

namespace engine::preference_file {

namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string_view KeyOf(sqlite3_stmt* row) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0))) : std::string_view();
}

Value ValueOf(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) return static_cast<std::int64_t>(sqlite3_column_int64(row, 1));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
}

// Reads rows of `sql` into `out` until the end or the first row that cannot be read.
bool ReadRows(sqlite3* db, const char* sql, Entries& out) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
        sqlite3_finalize(select);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (!sqlite3_column_text(select, 0)) continue;
        out.insert_or_assign(std::string(KeyOf(select)), ValueOf(select));
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A row of (key, value, checksum) whose checksum is there and does not match.
bool FailsChecksum(sqlite3_stmt* row) {
    return sqlite3_column_type(row, 2) != SQLITE_NULL &&
           sqlite3_column_int64(row, 2) != Checksum(KeyOf(row), ValueOf(row));
}

bool Finds(sqlite3* db, const char* sql) {
    sqlite3_stmt* query = nullptr;
    const bool found =
        sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    return found;
}

bool HasChecksums(sqlite3* db) {
    return Finds(db, "SELECT 1 FROM pragma_table_info('preferences') WHERE name = 'checksum'");
}

Health CheckEntries(sqlite3* db) {
    // A fresh file has no table yet.
    if (!Finds(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'")) return Health::Sound;
    sqlite3_stmt* rows = nullptr;
    const char* select = HasChecksums(db) ? "SELECT key, value, checksum FROM preferences"
                                          : "SELECT key, value, NULL FROM preferences";
    if (sqlite3_prepare_v2(db, select, -1, &rows, nullptr) != SQLITE_OK) {
        sqlite3_finalize(rows);
        // The table without the columns it was made with (its schema hit) is damaged as well.
        const int rc = sqlite3_extended_errcode(db);
        return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Health::Damaged : Health::Unusable;
    }
    int rc;
    bool failed = false;
    while (!failed && (rc = sqlite3_step(rows)) == SQLITE_ROW) failed = FailsChecksum(rows);
    sqlite3_finalize(rows);
    if (failed) return Health::Damaged;
    if (rc == SQLITE_DONE) return Health::Sound;
    return IsDamage(rc) ? Health::Damaged : Health::Unusable;
}

}  // namespace

std::int64_t Checksum(std::string_view key, const Value& value) {
    // Over the key, the value's kind and its bytes.
    Fnv1a64 hash;
    hash.Add(key);
    hash.Add(static_cast<unsigned char>(0));
    if (const auto* text = std::get_if<std::string>(&value)) {
        hash.Add('t');
        hash.Add(*text);
    } else {
        hash.Add('i');
        const auto number = static_cast<std::uint64_t>(std::get<std::int64_t>(value));
        for (int shift = 0; shift < 64; shift += 8) hash.Add(static_cast<unsigned char>(number >> shift));
    }
    return static_cast<std::int64_t>(hash.value);
}

sqlite3* Open(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

Health Check(sqlite3* db) {
    std::string verdict;
    char* message = nullptr;
    const int rc = sqlite3_exec(
        db, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (text.empty() && values[0]) text = values[0];
            return 0;
        },
        &verdict, &message);
    sqlite3_free(message);
    if (rc == SQLITE_OK) return verdict == "ok" ? CheckEntries(db) : Health::Damaged;
    return IsDamage(sqlite3_extended_errcode(db)) || IsDamage(rc) ? Health::Damaged : Health::Unusable;
}

bool Prepare(sqlite3* db, std::string& reason) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the database file is read-only";
        return false;
    }
    std::string journalMode;
    sqlite3_exec(
        db, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            if (values[0]) *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &journalMode, nullptr);
    if (journalMode != "wal") {
        reason = std::string("cannot use a write-ahead log: ") + sqlite3_errmsg(db);
        return false;
    }
    // In WAL mode a commit survives the process being killed; Flush() checkpoints to the disk.
    // The empty transaction proves that a write goes through (a full disk fails here).
    if (!Exec(db, "PRAGMA synchronous=NORMAL") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value, checksum INTEGER) "
                  "WITHOUT ROWID") ||
        (!HasChecksums(db) && !Exec(db, "ALTER TABLE preferences ADD COLUMN checksum INTEGER")) ||
        !Exec(db, "BEGIN IMMEDIATE") || !Exec(db, "COMMIT")) {
        reason = sqlite3_errmsg(db);
        Exec(db, "ROLLBACK");
        return false;
    }
    return true;
}

bool ReadAll(sqlite3* db, Entries& out) {
    Entries read;
    if (!ReadRows(db, "SELECT key, value FROM preferences", read)) return false;
    out = std::move(read);
    return true;
}

Entries Salvage(sqlite3* db) {
    Entries found;
    // Lets a file shorter than its header says be read up to where it ends (nothing is written).
    Exec(db, "PRAGMA writable_schema=ON");
    sqlite3_stmt* from = nullptr;
    const char* select = HasChecksums(db)
                             ? "SELECT key, value, checksum FROM preferences WHERE key >= ?1 ORDER BY key"
                             : "SELECT key, value, NULL FROM preferences WHERE key >= ?1 ORDER BY key";
    if (sqlite3_prepare_v2(db, select, -1, &from, nullptr) != SQLITE_OK) {
        sqlite3_finalize(from);
        return found;
    }
    // Reads on from `start` until the end (true) or a row that cannot be read (false); `last` is the
    // last key read, and `any` tells whether the seek itself got to a row.
    auto scan = [&](const std::string& start, std::string& last, bool& any) {
        sqlite3_reset(from);
        sqlite3_bind_text(from, 1, start.data(), static_cast<int>(start.size()), SQLITE_TRANSIENT);
        any = false;
        int rc;
        while ((rc = sqlite3_step(from)) == SQLITE_ROW) {
            any = true;
            if (!sqlite3_column_text(from, 0)) continue;
            last.assign(KeyOf(from));
            if (!FailsChecksum(from)) found.insert_or_assign(last, ValueOf(from));
        }
        return rc == SQLITE_DONE;
    };
    // A bad page ends a scan. The keys it held are lost, but the scan can go on past it: seek to
    // ever larger keys, made by raising one character of the last good key (or by a first
    // character alone), until a seek lands on a page that reads.
    auto probesAfter = [](const std::string& base) {
        std::vector<std::string> probes;
        for (std::size_t i = base.size(); i-- > 0;)
            for (int c = static_cast<unsigned char>(base[i]) + 1; c < 0x7f; ++c)
                probes.push_back(base.substr(0, i) + static_cast<char>(c));
        if (base.empty())
            for (int c = 0x20; c < 0x7f; ++c) probes.emplace_back(1, static_cast<char>(c));
        return probes;
    };
    std::string start;
    for (int round = 0; round < 4096; ++round) {
        std::string last;
        bool any = false;
        if (scan(start, last, any)) break;
        bool resumed = false;
        bool finished = false;
        for (const std::string& probe : probesAfter(last.empty() ? start : last)) {
            std::string probeLast;
            bool probeAny = false;
            finished = scan(probe, probeLast, probeAny);
            if (finished || probeAny) {
                resumed = true;
                start = probe;
                break;
            }
        }
        if (!resumed || finished) break;
    }
    sqlite3_finalize(from);
    return found;
}

bool WriteAll(sqlite3* db, const Entries& entries) {
    sqlite3_stmt* upsert = nullptr;
    if (!Exec(db, "BEGIN IMMEDIATE")) return false;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences (key, value, checksum) VALUES (?1, ?2, ?3)", -1,
                           &upsert, nullptr) != SQLITE_OK) {
        sqlite3_finalize(upsert);
        Exec(db, "ROLLBACK");
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : entries) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(upsert, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        else
            sqlite3_bind_int64(upsert, 2, std::get<std::int64_t>(value));
        sqlite3_bind_int64(upsert, 3, Checksum(key, value));
        ok = ok && sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
    }
    sqlite3_finalize(upsert);
    if (ok && Exec(db, "COMMIT")) return true;
    Exec(db, "ROLLBACK");
    return false;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, DateTime now) {
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%S}", std::chrono::floor<std::chrono::seconds>(now));
    std::filesystem::path target = file;
    target += ".damaged-" + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(target, ec); ++n) {
        target = file;
        target += fmt::format(".damaged-{}-{}", stamp, n);
    }
    std::filesystem::rename(file, target, ec);
    if (ec) return std::nullopt;
    // The log belongs to the damaged file: left behind, it would be read into the fresh one.
    std::filesystem::path wal = file;
    wal += "-wal";
    if (std::filesystem::exists(wal, ec)) {
        std::filesystem::path walTarget = target;
        walTarget += "-wal";
        std::filesystem::rename(wal, walTarget, ec);
        if (ec) std::filesystem::remove(wal, ec);
    }
    std::filesystem::path shm = file;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
    return target;
}

}  // namespace engine::preference_file
