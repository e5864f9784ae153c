// The local game service's tables in the game's SQLite file: unlocked achievements and the best
// places of each leaderboard. Every statement is prepared once and takes its values bound.
#pragma once

#include "services/game_service_records.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class GameServiceStore {
public:
    // A board keeps this many places.
    static constexpr int kPlaces = 10;

    GameServiceStore() = default;
    ~GameServiceStore();
    GameServiceStore(const GameServiceStore&) = delete;
    GameServiceStore& operator=(const GameServiceStore&) = delete;

    // Opens (creating the tables if needed); false with `error` when it cannot.
    bool Open(const std::filesystem::path& file, std::string& error);
    void Close();
    bool isOpen() const { return db_ != nullptr; }

    std::vector<AchievementUnlock> Unlocks(std::string& error);
    // Every board's places, each board's highest first.
    std::vector<BoardPlace> Places(std::string& error);

    // Each write is false with `error` when the file refuses it (full disk, locked by another).
    bool AddUnlock(const AchievementUnlock& unlock, std::string& error);
    // A value the board holds already keeps its first time; places past the tenth are dropped.
    bool AddPlace(std::string_view board, const BoardEntry& entry, std::string& error);
    bool ClearUnlocks(std::string& error);
    bool ClearBoard(std::string_view board, std::string& error);

private:
    bool Run(sqlite3_stmt* statement, std::string& error);
    // Every row of a statement that takes no values, each made by `read`.
    template <typename Row, typename Read>
    std::vector<Row> Select(sqlite3_stmt* statement, std::string& error, Read read);
    std::string Message() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectUnlocks_ = nullptr;
    sqlite3_stmt* selectPlaces_ = nullptr;
    sqlite3_stmt* insertUnlock_ = nullptr;
    sqlite3_stmt* insertPlace_ = nullptr;
    sqlite3_stmt* trimBoard_ = nullptr;
    sqlite3_stmt* deleteUnlocks_ = nullptr;
    sqlite3_stmt* deleteBoard_ = nullptr;
};
