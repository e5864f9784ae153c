#include "engine/prefs/preference_file.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>
#include <vector>

namespace engine::preference_file {

namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Reads rows of `sql` into `out` until the end or the first row that cannot be read.
bool ReadRows(sqlite3* db, const char* sql, Entries& out) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
        sqlite3_finalize(select);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!keyText) continue;
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
            out.insert_or_assign(std::move(key), static_cast<std::int64_t>(sqlite3_column_int64(select, 1)));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            out.insert_or_assign(std::move(key),
                                 std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
        }
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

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
    if (rc == SQLITE_OK) return verdict == "ok" ? Health::Sound : Health::Damaged;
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
        !Exec(db, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") ||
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
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM preferences WHERE key >= ?1 ORDER BY key", -1, &from, nullptr) !=
        SQLITE_OK) {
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
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(from, 0));
            if (!keyText) continue;
            last.assign(keyText, static_cast<std::size_t>(sqlite3_column_bytes(from, 0)));
            if (sqlite3_column_type(from, 1) == SQLITE_INTEGER) {
                found.insert_or_assign(last, static_cast<std::int64_t>(sqlite3_column_int64(from, 1)));
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(from, 1));
                found.insert_or_assign(last, std::string(text ? text : "",
                                                         static_cast<std::size_t>(sqlite3_column_bytes(from, 1))));
            }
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
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", -1, &upsert,
                           nullptr) != SQLITE_OK) {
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
