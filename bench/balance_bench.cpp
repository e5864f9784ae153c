// The campaign's balance: whole races driven by the autoplay bot in a headless game, each with
// its own throw-away data folder and a fresh progress set to one vehicle and one upgrade set,
// until the driver dies or the main boss falls. Every set races once per seed; one table row
// per set: the mean distance, kills and race coins, the furthest boss encounter met, how many
// races were won, and where the first lost one ended. Two endless runs close the table.
//
// The bot fires only at what is close ahead, and the main boss hovers further out, so while
// the boss is there this program holds fire for it, as a player would.
//
//   balance_bench [--minutes M] [--seeds N]   a race lasts at most M game minutes (default 25);
//                                             N seeds per set (default 3)
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/flow/game.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"
#include "level/level_generator.h"
#include "progress/progress.h"
#include "race/race_logic.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

struct Setup {
    int car;
    const char* upgrades;
    int level;    // armor, launcher, recharger and ram, 0 to 5
    int gun;      // the driver's gun, 0 to 6
    int clothes;  // every piece the driver wears, -1 (none) to 4
    GameScene race = GameScene::Trip;
};

const Setup kSetups[] = {
    {0, "none", 0, 0, -1}, {0, "mid", 3, 3, 2}, {0, "full", 5, 6, 4},
    {2, "none", 0, 0, -1}, {2, "mid", 3, 3, 2}, {2, "full", 5, 6, 4},
    {1, "full", 5, 6, 4},  {4, "full", 5, 6, 4},
    // The endless run after the won campaign: how far its rising enemies let a car go.
    {0, "full", 5, 6, 4, GameScene::TripEndless}, {2, "full", 5, 6, 4, GameScene::TripEndless},
};

struct Result {
    float distance = 0;
    int kills = 0;
    int coins = 0;
    int encounter = -1;  // the furthest boss encounter met, 0 to 3; -1 for none
    bool won = false;
    bool died = false;
    std::string endedIn;
};

std::string PatternAt(float x) {
    const LevelGenerator* generator = LevelGenerator::instance();
    if (!generator) return "";
    for (const auto& placed : generator->levelPatterns)
        if (placed.minX <= x && x < placed.maxX) return fmt::format("{} at {:.0f}", placed.name, x - placed.minX);
    return "";
}

void Prepare(const Setup& s) {
    Progress::game().activeCar = s.car;
    Progress::CarUpgrades& car = Progress::GetCar(s.car);
    car.armorActLev = car.launcherActLev = car.rechargerActLev = car.ramActLev = s.level;
    Progress::PlayerUpgrades& driver = Progress::Player();
    driver.gunActLev = s.gun;
    driver.hatActLev = driver.jacketActLev = driver.strapActLev = driver.pantsActLev = driver.shoesActLev = s.clothes;
    // The lessons were had; a campaign race starts at the first boss encounter.
    Progress::tutorial().isRaceShown = true;
    Progress::tutorial().isBoostersShown = true;
    const bool endless = s.race == GameScene::TripEndless;
    Progress::game().bossLevel = endless ? 3 : 0;
    Progress::game().tripIsEnded = endless;
    Progress::Save();
}

Result Race(const Setup& setup, std::uint64_t seed, const fs::path& dataDir, double limitMinutes) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    engine::EngineConfig config;
    config.headless = true;
    config.consoleLog = false;
    config.clock = std::make_unique<engine::ManualClock>(kFrame);
    config.seed = seed;
    engine::Engine engine(std::move(config));
    engine::OpenPreferences(dataDir);
    RegisterGameScenes();
    Prepare(setup);

    Result r;
    const auto& statistics = Progress::statistics();
    const int killsBefore = statistics.rocketsKill + statistics.gunKills;
    Game::LoadLevel(setup.race);
    const long frames = static_cast<long>(limitMinutes * 60 / kFrame);
    RaceLogic* race = nullptr;
    for (long frame = 0; frame < frames; ++frame) {
        engine.RunFrame();
        race = RaceLogic::instance();
        if (!race) continue;
        r.distance = std::max(r.distance, race->LevelDistance());
        r.coins = std::max(r.coins, race->allCoins());
        if (race->isMainBoss) {
            r.encounter = std::max(r.encounter, Progress::game().bossLevel);
            race->onFire();
        }
        if (engine::GameObject* driver = race->Driver()) r.endedIn = PatternAt(driver->transform().position().x);
        if (race->playerDead) break;
    }
    r.kills = statistics.rocketsKill + statistics.gunKills - killsBefore;
    r.won = setup.race == GameScene::Trip && Progress::game().tripIsEnded;
    r.died = race && race->playerDead && !r.won;
    engine.Shutdown();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    double minutes = 25;
    int seeds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--seeds") == 0) seeds = std::max(1, std::atoi(argv[i + 1]));
    }
    RunOptions::current().autoplay = true;
    RunOptions::current().headless = true;
    const fs::path dataDir = fs::temp_directory_path() / fmt::format("dustrun-balance-{}", ::getpid());
    const auto started = std::chrono::steady_clock::now();

    fmt::print("{:<8}{:<16}{:>9}{:>7}{:>7}{:>6}  {:<8}  {}\n", "vehicle", "upgrades", "distance", "kills", "coins",
               "boss", "won", "first loss ended in");
    for (const Setup& s : kSetups) {
        double distance = 0, kills = 0, coins = 0;
        int encounter = -1, won = 0;
        std::string loss = "-";
        for (int i = 0; i < seeds; ++i) {
            const Result r = Race(s, 7 + static_cast<std::uint64_t>(i), dataDir, minutes);
            distance += r.distance / seeds;
            kills += static_cast<double>(r.kills) / seeds;
            coins += static_cast<double>(r.coins) / seeds;
            encounter = std::max(encounter, r.encounter);
            won += r.won;
            if (!r.won && loss == "-") loss = (r.died ? "" : "(time out) ") + r.endedIn;
        }
        const bool endless = s.race == GameScene::TripEndless;
        fmt::print("{:<8}{:<16}{:>9.0f}{:>7.0f}{:>7.0f}{:>6}  {:<8}  {}\n", fmt::format("Car_{}", s.car),
                   fmt::format("{}{}", s.upgrades, endless ? " (endless)" : ""), distance, kills, coins,
                   encounter < 0 ? std::string("-") : std::to_string(encounter + 1),
                   endless ? std::string("-") : fmt::format("{}/{}", won, seeds), loss);
        std::fflush(stdout);
    }
    fmt::print("({:.0f} s)\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    fs::remove_all(dataDir);
    return 0;
}
