#include "services/game_service_store.h"

#include <sqlite3.h>

#include <string>

namespace {

// Short: a file another program holds locked fails the write, which the next check tries again,
// rather than stalling the race.
constexpr int kBusyMilliseconds = 100;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS game_service_unlocks (id TEXT PRIMARY KEY NOT NULL, time INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_service_places (board TEXT NOT NULL, value INTEGER NOT NULL, "
    "time INTEGER NOT NULL, PRIMARY KEY (board, value))";

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

}  // namespace

template <typename Row, typename Read>
std::vector<Row> GameServiceStore::Select(sqlite3_stmt* statement, std::string& error, Read read) {
    std::vector<Row> rows;
    if (!db_) return rows;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(read(statement));
    if (rc != SQLITE_DONE) error = Message();
    sqlite3_reset(statement);
    return rows;
}

GameServiceStore::~GameServiceStore() { Close(); }

bool GameServiceStore::Open(const std::filesystem::path& file, std::string& error) {
    Close();
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db_ ? Message() : "cannot open the database";
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&selectUnlocks_, "SELECT id, time FROM game_service_unlocks ORDER BY time, id"},
        {&selectPlaces_, "SELECT board, value, time FROM game_service_places ORDER BY board, value DESC"},
        {&insertUnlock_, "INSERT OR IGNORE INTO game_service_unlocks (id, time) VALUES (?1, ?2)"},
        {&insertPlace_, "INSERT OR IGNORE INTO game_service_places (board, value, time) VALUES (?1, ?2, ?3)"},
        {&trimBoard_,
         "DELETE FROM game_service_places WHERE board = ?1 AND value NOT IN "
         "(SELECT value FROM game_service_places WHERE board = ?1 ORDER BY value DESC LIMIT ?2)"},
        {&deleteUnlocks_, "DELETE FROM game_service_unlocks"},
        {&deleteBoard_, "DELETE FROM game_service_places WHERE board = ?1"},
    };
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = Message();
        Close();
        return false;
    }
    for (const Statement& s : statements) {
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr) != SQLITE_OK) {
            error = Message();
            Close();
            return false;
        }
    }
    return true;
}

void GameServiceStore::Close() {
    for (sqlite3_stmt** s : {&selectUnlocks_, &selectPlaces_, &insertUnlock_, &insertPlace_, &trimBoard_,
                             &deleteUnlocks_, &deleteBoard_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::string GameServiceStore::Message() const { return db_ ? sqlite3_errmsg(db_) : "the store is not open"; }

bool GameServiceStore::Run(sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    const bool done = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!done) error = Message();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

std::vector<AchievementUnlock> GameServiceStore::Unlocks(std::string& error) {
    return Select<AchievementUnlock>(selectUnlocks_, error, [](sqlite3_stmt* row) {
        return AchievementUnlock{Text(row, 0), sqlite3_column_int64(row, 1)};
    });
}

std::vector<BoardPlace> GameServiceStore::Places(std::string& error) {
    return Select<BoardPlace>(selectPlaces_, error, [](sqlite3_stmt* row) {
        return BoardPlace{Text(row, 0), {sqlite3_column_int64(row, 1), sqlite3_column_int64(row, 2)}};
    });
}

bool GameServiceStore::AddUnlock(const AchievementUnlock& unlock, std::string& error) {
    if (!db_) return false;
    BindText(insertUnlock_, 1, unlock.id);
    sqlite3_bind_int64(insertUnlock_, 2, unlock.time);
    return Run(insertUnlock_, error);
}

bool GameServiceStore::AddPlace(std::string_view board, const BoardEntry& entry, std::string& error) {
    if (!db_) return false;
    BindText(insertPlace_, 1, board);
    sqlite3_bind_int64(insertPlace_, 2, entry.value);
    sqlite3_bind_int64(insertPlace_, 3, entry.time);
    if (!Run(insertPlace_, error)) return false;
    BindText(trimBoard_, 1, board);
    sqlite3_bind_int(trimBoard_, 2, kPlaces);
    return Run(trimBoard_, error);
}

bool GameServiceStore::ClearUnlocks(std::string& error) { return db_ && Run(deleteUnlocks_, error); }

bool GameServiceStore::ClearBoard(std::string_view board, std::string& error) {
    if (!db_) return false;
    BindText(deleteBoard_, 1, board);
    return Run(deleteBoard_, error);
}
