// The preference store's database file on its own: opening it, checking it, reading it (also
// when damaged) and setting a damaged one aside.
#pragma once

#include "engine/core/clock.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine::preference_file {

using Value = std::variant<std::string, std::int64_t>;
using Entries = std::map<std::string, Value, std::less<>>;

enum class Health {
    Sound,     // the check passed
    Damaged,   // the file is no database or fails the check
    Unusable,  // the check could not run (no space, no access): nothing is known about the file
};

// The check kept beside each entry, over its key and value: SQLite checks its pages, not what
// they hold, so a byte changed inside a key or a value would otherwise read as the player's data.
std::int64_t Checksum(std::string_view key, const Value& value);

// Null when the file cannot be opened with these flags.
sqlite3* Open(const std::filesystem::path& file, int flags);
// PRAGMA quick_check: every page and index is looked at, quickly; then every entry against its
// checksum (entries written before there were checksums have none and pass). A table that lost
// one of its columns is damaged too.
Health Check(sqlite3* db);
// The write-ahead log and the table (a table from before checksums gains their column); false
// (with the reason) when the file cannot be written.
bool Prepare(sqlite3* db, std::string& reason);
// Every entry; false when a row cannot be read.
bool ReadAll(sqlite3* db, Entries& out);
// What still reads of a damaged file: the rows before the first bad page from each end, without
// the ones that fail their checksum.
Entries Salvage(sqlite3* db);
// Writes every entry in one transaction.
bool WriteAll(sqlite3* db, const Entries& entries);
// Renames the file (and its write-ahead log) to "<name>.damaged-<UTC date and time>"; the new path,
// or nothing when it cannot be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, DateTime now);

}  // namespace engine::preference_file
