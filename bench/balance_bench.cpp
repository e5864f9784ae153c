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
//   balance_bench --career R [--seed S]       one fresh player's first R races through the real
//                                             menu and garage: after each race the bot buys
//                                             upgrades in the garage, the cheapest useful one
//                                             first, while its coins last; one row per race
//   balance_bench --fights [--seed S]         each boss encounter met with every upgrade level:
//                                             the car is kept whole on the way, so that the fight
//                                             alone tells; the seconds it took to win, or how long
//                                             the car lasted
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/flow/game.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"
#include "level/level_generator.h"
#include "progress/progress.h"
#include "garage/garage_logic.h"
#include "garage/garage_model.h"
#include "garage/upgrades_model.h"
#include "race/race_logic.h"
#include "combat/boss_controller.h"
#include "vehicle/barrel.h"
#include "vehicle/car_controller.h"
#include "ui/press_button.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

// A headless game of its own on a fresh data folder, its scenes registered.
std::unique_ptr<engine::Engine> FreshGame(std::uint64_t seed, const fs::path& dataDir) {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    engine::EngineConfig config;
    config.headless = true;
    config.consoleLog = false;
    config.clock = std::make_unique<engine::ManualClock>(kFrame);
    config.seed = seed;
    auto engine = std::make_unique<engine::Engine>(std::move(config));
    engine::OpenPreferences(dataDir);
    RegisterGameScenes();
    return engine;
}

Result Race(const Setup& setup, std::uint64_t seed, const fs::path& dataDir, double limitMinutes) {
    const std::unique_ptr<engine::Engine> game = FreshGame(seed, dataDir);
    engine::Engine& engine = *game;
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

// The cheapest upgrade below its top that the coins pay for, by the garage's own prices;
// nothing when none.
std::optional<UpgradesModel::UpgType> CheapestUseful(UpgradesModel& upgrades) {
    std::optional<UpgradesModel::UpgType> best;
    int bestPrice = 0;
    for (UpgradesModel::UpgType type : UpgradesModel::kSlots) {
        const int price = upgrades.NextPrice(type);
        if (!GarageShopData::ForSale(price) || price > Progress::game().currency) continue;
        if (!best || price < bestPrice) {
            best = type;
            bestPrice = price;
        }
    }
    return best;
}

const char* NameOf(UpgradesModel::UpgType type) {
    switch (type) {
        case UpgradesModel::UpgType::gun: return "gun";
        case UpgradesModel::UpgType::armor: return "armor";
        case UpgradesModel::UpgType::launcher: return "launcher";
        case UpgradesModel::UpgType::recharger: return "recharger";
        case UpgradesModel::UpgType::ram: return "ram";
    }
    return "";
}

bool RunUntil(engine::Engine& engine, long frames, const std::function<bool()>& done) {
    for (long frame = 0; frame < frames; ++frame) {
        engine.RunFrame();
        if (done()) return true;
    }
    return false;
}

void Career(int races, std::uint64_t seed, const fs::path& dataDir, double limitMinutes) {
    const std::unique_ptr<engine::Engine> game = FreshGame(seed, dataDir);
    engine::Engine& engine = *game;
    const long raceFrames = static_cast<long>(limitMinutes * 60 / kFrame);

    fmt::print("{:>4} {:>9} {:>6} {:>7}  {:<34} {:>5} {:<6}  {:<14}  {}\n", "race", "distance", "coins", "wallet",
               "bought after it", "boss", "won", "gun/arm/la/re/ram", "boss fights");
    engine.scenes().LoadScene("Menu");
    // The menu's Play once the menu has set itself up, then the lesson race.
    RunUntil(engine, 600, [] { return Game::currentState() == gameState::Menu && PressNamedButton("Play"); });
    // A fresh player reads the opening comic first; its own Play leads on.
    RunUntil(engine, 600, [] { return Game::currentState() == gameState::Comics; });
    RunUntil(engine, 3600, [] { return PressNamedButton("Play"); });
    for (int raceNumber = 1; raceNumber <= races; ++raceNumber) {
        // Starts are free, as they are after every launch.
        Progress::gameEnergy().isInfinite = true;
        RaceLogic* race = nullptr;
        float distance = 0;
        int coins = 0;
        // Each boss encounter of the race: its number and how long it was fought, or where it
        // killed the driver.
        std::string fights;
        const auto note = [&fights](const std::string& text) { fights += (fights.empty() ? "" : " ") + text; };
        long fightFrames = -1;
        int encounter = Progress::game().bossLevel;
        RunUntil(engine, raceFrames, [&] {
            race = RaceLogic::instance();
            if (!race) return false;
            distance = std::max(distance, race->LevelDistance());
            coins = std::max(coins, race->allCoins());
            if (race->isMainBoss) {
                race->onFire();
                if (fightFrames < 0) encounter = Progress::game().bossLevel;
                ++fightFrames;
            } else if (fightFrames >= 0) {
                note(fmt::format("{}:{:.0f}s", encounter + 1, fightFrames * kFrame));
                fightFrames = -1;
            }
            const bool over = race->playerDead || Progress::game().tripIsEnded;
            if (over && fightFrames >= 0)
                note(fmt::format("{}:{}", encounter + 1,
                                 race->playerDead ? fmt::format("lost after {:.0f}s", fightFrames * kFrame) : "won"));
            return over;
        });
        const bool won = Progress::game().tripIsEnded;
        // Home from the result window, once the revive offer is over and the coins are counted.
        // A race the bot cannot finish (held at the main boss) is left through the pause panel.
        const bool timedOut = !won && !(race && race->playerDead);
        if (timedOut && race && race->Driver())
            note("held in " + PatternAt(race->Driver()->transform().position().x));
        if (timedOut) RunUntil(engine, 600, [] { return PressNamedButton("Pause"); });
        if (!won) RunUntil(engine, 7200, [] { return PressNamedButton("Home"); });
        GarageModel* garage = nullptr;
        RunUntil(engine, 600, [&] {
            GarageLogic* logic = engine::FindObjectOfType<GarageLogic>();
            garage = logic ? logic->garageModel() : nullptr;
            return garage && garage->upgradesModel() && !garage->upgradesModel()->IsAnimPlaying();
        });
        std::string bought;
        while (UpgradesModel* upgrades = garage ? garage->upgradesModel() : nullptr) {
            const std::optional<UpgradesModel::UpgType> next = CheapestUseful(*upgrades);
            if (!next) break;
            const int before = upgrades->LevelOf(*next);
            upgrades->Buy(*next);
            if (upgrades->LevelOf(*next) == before) break;
            bought += fmt::format("{}{} {}", bought.empty() ? "" : ", ", NameOf(*next), before + 1);
            // A player's next click comes a moment later; the garage takes one buy per click.
            RunUntil(engine, 45, [] { return false; });
        }
        const auto& car = Progress::GetCar(0);
        fmt::print("{:>4} {:>9.0f} {:>6} {:>7}  {:<34} {:>5} {:<6}  {:<14}  {}\n", raceNumber, distance, coins,
                   Progress::game().currency, bought.empty() ? "-" : bought, Progress::game().bossLevel + 1,
                   won ? "yes" : timedOut ? "held" : "",
                   fmt::format("{}/{}/{}/{}/{}", Progress::Player().gunActLev, car.armorActLev, car.launcherActLev,
                               car.rechargerActLev, car.ramActLev),
                   fights.empty() ? "-" : fights);
        std::fflush(stdout);
        if (won || !garage) break;
        garage->OnGoClick();
    }
    engine.Shutdown();
}


// One boss encounter with every piece at one level: the car is repaired on the way there, so
// that only the fight itself decides.
std::string Fight(int level, int encounter, std::uint64_t seed, const fs::path& dataDir, double limitMinutes) {
    const std::unique_ptr<engine::Engine> game = FreshGame(seed, dataDir);
    engine::Engine& engine = *game;
    Prepare({0, "", level, level, level - 1});
    Progress::game().bossLevel = encounter;
    Progress::Save();
    Game::LoadLevel(GameScene::Trip);
    const long frames = static_cast<long>(limitMinutes * 60 / kFrame);
    long fought = 0;
    std::string result = "never met";
    for (long frame = 0; frame < frames; ++frame) {
        engine.RunFrame();
        RaceLogic* race = RaceLogic::instance();
        if (!race) continue;
        CarController* car = race->car.Get();
        if (race->isMainBoss) {
            race->onFire();
            ++fought;
        } else if (car && race->playerIsInCar) {
            Barrel& health = car->HealthModule()._Barrel();
            health.Value(health.MaxValue);
        }
        const bool passed = Progress::game().bossLevel > encounter || Progress::game().tripIsEnded;
        if (passed && !race->isMainBoss && fought > 0) {
            result = fmt::format("{:.0f}s", fought * kFrame);
            break;
        }
        if (race->playerDead) {
            result = fought > 0 ? fmt::format("lost {:.0f}s", fought * kFrame) : "died before";
            break;
        }
    }
    engine.Shutdown();
    return result;
}

void Fights(std::uint64_t seed, const fs::path& dataDir, double limitMinutes) {
    fmt::print("{:<7}{:>12}{:>12}{:>12}{:>12}\n", "level", "boss 1", "boss 2", "boss 3", "main boss");
    for (int level = 0; level <= 5; ++level) {
        fmt::print("{:<7}", level);
        for (int encounter = 0; encounter <= BossController::kLastStep; ++encounter)
            fmt::print("{:>12}", Fight(level, encounter, seed, dataDir, limitMinutes));
        fmt::print("\n");
        std::fflush(stdout);
    }
}
}  // namespace

int main(int argc, char** argv) {
    double minutes = 25;
    int seeds = 3;
    int career = 0;
    bool fights = false;
    std::uint64_t seed = 7;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--fights") == 0) fights = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--minutes") == 0) minutes = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--seeds") == 0) seeds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--career") == 0) career = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    RunOptions::current().autoplay = true;
    RunOptions::current().headless = true;
    const fs::path dataDir = fs::temp_directory_path() / fmt::format("dustrun-balance-{}", ::getpid());
    if (fights) {
        Fights(seed, dataDir, minutes);
        fs::remove_all(dataDir);
        return 0;
    }
    if (career > 0) {
        Career(career, seed, dataDir, minutes);
        fs::remove_all(dataDir);
        return 0;
    }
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
