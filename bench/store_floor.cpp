// The progress store set against the libraries beneath it, pair by pair in one run: a full save
// (eleven records, one transaction) beside one SQLite transaction writing the same keys and bytes
// to a file set up the same way, and a full load (the singleton made, every record read) beside
// pugixml parsing the same texts. Prints "name value" lines; the ratio is the median over pairs.
//   store_floor [--pairs N]
#include "bot_race.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "progress/progress.h"

#include <pugixml.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A bare SQLite file with the store's table and settings, written in one transaction.
class BareStore {
public:
    explicit BareStore(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", -1, &upsert_, nullptr);
    }
    ~BareStore() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void Write(const std::vector<std::pair<std::string, std::string>>& entries) {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [key, value] : entries) {
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            sqlite3_step(upsert_);
            sqlite3_reset(upsert_);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    int pairs = 300;
    if (argc == 3 && std::string_view(argv[1]) == "--pairs") pairs = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fprintf(stderr, "usage: store_floor [--pairs N]\n");
        return 2;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dustrun-store-floor-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "bare");
    {
        engine::EngineConfig config;
        config.consoleLog = false;
        config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
        engine::Engine engine(std::move(config));
        engine::OpenPreferences(dir / "game");
        // A player a month in: days played, retention entries, opened packs.
        for (int d = 0; d < 30; ++d) {
            Progress::statistics().daysInGame.push_back("2026.05." + std::to_string(10 + d % 20));
            Progress::levels().retention.push_back({"2026.05." + std::to_string(10 + d % 20)});
        }
        for (int p = 1; p <= 4; ++p) Progress::levels().Pack(p).Level(3).isOpen = true;
        Progress::Save();

        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [key, value] : engine::Preferences().entries())
            if (const auto* text = std::get_if<std::string>(&value)) texts.emplace_back(key, *text);
        std::size_t bytes = 0;
        for (const auto& [key, value] : texts) bytes += key.size() + value.size();
        BareStore bare(dir / "bare" / "preferences.sqlite");
        bare.Write(texts);

        std::vector<double> saveRatios, saveMs, loadRatios, loadUs;
        for (int p = 0; p < pairs; ++p) {
            // The same bytes each time, as a save of unchanged progress writes.
            Clock::time_point t = Clock::now();
            Progress::Save();
            const double save = Seconds(t);
            t = Clock::now();
            bare.Write(texts);
            saveRatios.push_back(save / Seconds(t));
            saveMs.push_back(1e3 * save);

            engine::Destroy(&Progress::GetInstance()->gameObject());
            engine.RunFrame();
            t = Clock::now();
            Progress* loaded = Progress::GetInstance();
            const double load = Seconds(t);
            t = Clock::now();
            std::size_t nodes = 0;
            for (const auto& [key, value] : texts) {
                pugi::xml_document document;
                document.load_buffer(value.data(), value.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                     pugi::encoding_utf8);
                nodes += document.first_child() ? 1 : 0;
            }
            const double parse = Seconds(t);
            if (!loaded || nodes != texts.size()) return 1;
            loadRatios.push_back(load / parse);
            loadUs.push_back(1e6 * load);
        }
        std::printf("records %zu\nbytes %zu\n", texts.size(), bytes);
        std::printf("save_ms %.3f\nsave_ratio %.3f\n", Median(saveMs), Median(saveRatios));
        std::printf("load_us %.1f\nload_ratio %.3f\n", Median(loadUs), Median(loadRatios));
        engine.Shutdown();
        engine::ClosePreferences();
    }
    std::filesystem::remove_all(dir);
    return 0;
}
