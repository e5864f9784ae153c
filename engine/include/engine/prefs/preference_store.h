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

class PreferenceStore {
public:
    using Value = std::variant<std::string, std::int64_t>;

    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Creates the folder and the database if needed and loads every entry in place of what the
    // store held. On failure the store stays as it was, in memory, and `error` tells why.
    bool Open(const std::filesystem::path& dataDir, std::string* error = nullptr);
    // Back to an empty in-memory store.
    void Close();
    // The database file Open keeps in `dataDir`.
    static std::filesystem::path FilePathIn(const std::filesystem::path& dataDir);
    bool isPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& filePath() const { return filePath_; }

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
    const std::map<std::string, Value, std::less<>>& entries() const { return entries_; }

private:
    void Write(std::string_view key, const Value& value);
    bool Step(sqlite3_stmt* statement);
    bool Exec(const char* sql);
    void ReportWriteError(std::string_view what);
    void BeginTransaction();
    void EndTransaction();

    std::map<std::string, Value, std::less<>> entries_;
    std::filesystem::path filePath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    bool writeErrorReported_ = false;
};

}  // namespace engine
