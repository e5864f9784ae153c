// Dustrun: command line, then a windowed or headless run of the game.
#include "engine/core/crash_report.h"
#include "engine/core/engine.h"
#include "engine/core/engine_system.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "engine/xml/xml_text.h"
#include "game/flow/desktop_config.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"
#include "game/progress_not_kept_notice.h"
#include "progress/progress.h"
#include "race/race_logic.h"
#include "race/race_run.h"
#include "race/race_tape.h"
#include "race/replay_file.h"
#include "services/analytics_log.h"
#include "services/analytics_report.h"
#include "ui/scripted_presses.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <variant>

namespace {

// A screenshot is taken after this many frames, when the scene has settled.
constexpr long kScreenshotFrames = 90;
constexpr long kScreenshotPressFrames = 6000;
// Outside this a window or a screenshot is no use.
constexpr int kMinSide = 320;
constexpr int kMaxSide = 7680;
// A year of frames at 60 a second: more is a typing mistake.
constexpr long kMaxFrames = 60L * 60 * 60 * 24 * 365;
// Refused command lines exit with this, as CLI tools do for a usage error.
constexpr int kUsageError = 2;

constexpr const char* kFilesFooter =
    "Files:\n"
    "  $XDG_DATA_HOME/dustrun (else ~/.local/share/dustrun)   progress, unless --data-dir chooses another folder\n"
    "  $XDG_CONFIG_HOME/dustrun (else ~/.config/dustrun)      settings.xml, controls.xml and gamecontrollerdb.txt\n"
    "  $XDG_STATE_HOME/dustrun (else ~/.local/state/dustrun)  crash reports (crash.txt) and the --dev analytics log";

// A replay in a window plays at this many frames a second times its speed.
constexpr int kReplayFrameRate = 60;

// The window and its event loop, or the offscreen surface of a screenshot; headless runs have none.
// A replay's window paces itself (its speed changes), so it does not wait for the display.
std::unique_ptr<engine::EngineSystem> AttachPlatform(engine::Engine& engine, const RunOptions& options,
                                                     bool replay = false) {
    if (!options.screenshot.empty())
        return std::make_unique<engine::OffscreenPlatform>(engine, options.width, options.height);
    if (options.headless) return nullptr;
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    window.vsync = !replay;
    window.iconCollection = "Logo";
    window.iconSprite = "logo";
    window.vsync = DesktopConfig::instance().settings().vsync;
    // The game's own mappings, then the player's, which win where both name a pad.
    for (const std::filesystem::path& root : engine.assets().roots())
        window.padMappings.push_back(root / "settings" / DesktopConfig::kPadMappingsFile);
    if (!DesktopConfig::instance().folder().empty())
        window.padMappings.push_back(DesktopConfig::instance().folder() / DesktopConfig::kPadMappingsFile);
    return engine::CreateWindowPlatform(engine, window);
}

// What a race had reached when the run stopped; read before the race scene goes.
struct RaceReport {
    bool racing = false;
    float distance = 0;
    int coins = 0;
};

RaceReport ReadRace() {
    RaceLogic* race = RaceLogic::instance();
    if (!race) return {};
    // After the end the driver's body may lie anywhere; the race ended where he died.
    if (race->playerDead) {
        const RaceLogic::Settlement& settled = race->settlement();
        return {true, static_cast<float>(settled.distance),
                settled.collectedCoins + settled.enemyKilledCoins + settled.distanceCoins};
    }
    return {true, race->LevelDistance(), race->collectedCoins() + race->enemyKilledCoins() + race->distanceCoins()};
}

void PrintReport(engine::Engine& engine, const RaceReport& race, double seconds) {
    const engine::Time& t = engine.time();
    if (race.racing) fmt::print("distance: {:.0f}\nrace coins: {}\n", race.distance, race.coins);
    fmt::print("coins: {}\nframes: {}\ngame time: {:.2f} s\nwall time: {:.3f} s\n", Progress::game().currency,
               t.frameCount, t.time, seconds);
}

// One line for a --race run: how it ended, the race's counters, and what it took.
void PrintRaceReport(engine::Engine& engine, std::string_view kind, const RaceRun::Report& race, double seconds) {
    const engine::Time& t = engine.time();
    fmt::print(
        "race={} mode={} end={} distance={} coins={} collected={} enemy={} distanceCoins={} result={} kills={} "
        "frames={} game={:.2f}s real={:.3f}s\n",
        kind, race.endless ? "endless" : "campaign", RaceRun::EndName(race.end), race.distance,
        race.collectedCoins + race.enemyKilledCoins + race.distanceCoins, race.collectedCoins, race.enemyKilledCoins,
        race.distanceCoins, race.resultTotal, race.kills, t.frameCount, t.time, seconds);
}

// The replay file's record, or a one-line refusal on stderr.
std::optional<ReplayRecord> ReadReplay(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string refusal = "it cannot be read";
    ReplayRecord record;
    if (in.good() || in.eof())
        if (replay_file::Decode(bytes, DUSTRUN_VERSION, record, refusal)) return record;
    std::cerr << "cannot play the replay \"" << file << "\": " << refusal << "\n";
    return std::nullopt;
}

// Frames until the replay ends; in a window P or Space pauses, 1, 2 and 4 set the speed and
// Escape leaves.
void PlayReplayFrames(engine::Engine& engine, bool windowed) {
    int speed = 1;
    bool paused = false;
    while (!engine.application().quitRequested()) {
        if (windowed) engine.time().targetFrameRate = kReplayFrameRate * speed;
        if (paused) engine.RunHeldFrame();
        else engine.RunFrame();
        if (!windowed) continue;
        const engine::Input& input = engine.input();
        if (input.GetKeyDown(engine::Key::Escape)) return;
        if (input.GetKeyDown(engine::Key::P) || input.GetKeyDown(engine::Key::Space)) paused = !paused;
        if (input.GetKeyDown(engine::Key::Num1)) speed = 1;
        if (input.GetKeyDown(engine::Key::Num2)) speed = 2;
        if (input.GetKeyDown(engine::Key::Num4)) speed = 4;
    }
}

// "1600x900" into the run's width and height; an error text for CLI11, empty when read.
std::string ReadSize(const std::string& text, RunOptions& options) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x')
        return "a size is WIDTHxHEIGHT, for example 1600x900";
    if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide)
        return fmt::format("each side of a size is {} to {} pixels", kMinSide, kMaxSide);
    options.width = width;
    options.height = height;
    return {};
}

// A seed is a whole number from 0 to 2^64-1; CLI11 alone would let "-1" wrap around.
std::string CheckSeed(const std::string& text) {
    const std::string refusal = "a seed is a whole number from 0 to 18446744073709551615";
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return refusal;
    errno = 0;
    std::strtoull(text.c_str(), nullptr, 10);
    return errno == ERANGE ? refusal : std::string();
}

// Whether the data folder has a progress file yet.
bool HoldsProgress(const std::filesystem::path& dataDir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(engine::PreferenceStore::FilePathIn(dataDir), ec);
}

std::string SceneList(const engine::SceneManager& scenes) {
    std::string list;
    for (std::string_view name : scenes.SceneNames()) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// The summary of the analytics log at `file`, or of the state folder's.
int PrintAnalyticsReport(const std::string& file) {
    const std::filesystem::path path =
        file.empty() ? engine::DefaultStateDir() / AnalyticsLog::kFileName : std::filesystem::path(file);
    std::ifstream log(path);
    if (!log) {
        std::cerr << "cannot read the analytics log \"" << path.string() << "\"\n";
        return 1;
    }
    AnalyticsReport::Read(log).Print(std::cout);
    return 0;
}

// Plays `record` on an in-memory copy of its progress: the player's own is never opened.
int PlayReplay(engine::Engine& engine, ReplayRecord record, engine::ManualClock& clock, RunOptions& options) {
    engine::PreferenceStore& store = engine.preferences();
    for (const auto& [key, value] : record.progress) {
        if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        else store.SetInt(key, std::get<std::int64_t>(value));
    }
    options.location = record.location;
    options.autoplay = false;
    options.width = record.screenWidth;
    options.height = record.screenHeight;
    const std::string label = record.label;
    RegisterGameScenes();
    RaceRun& follower = RaceRun::Create(record.endless ? RaceRun::Mode::Endless : RaceRun::Mode::Campaign);
    follower.followOnly = true;
    RaceTape::CreatePlayer(std::move(record), clock);
    std::unique_ptr<engine::EngineSystem> platform = options.headless ? nullptr : AttachPlatform(engine, options, true);
    if (platform) engine.AddSystem(platform.get());
    const auto started = std::chrono::steady_clock::now();
    PlayReplayFrames(engine, platform != nullptr);
    const RaceRun::Report raced = follower.report;
    engine.Shutdown();
    if (platform) engine.RemoveSystem(platform.get());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    PrintRaceReport(engine, label, raced, seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions& options = RunOptions::current();
    CLI::App app{"Dustrun: an armed car, a hilly desert, and a long way to the boss."};
    app.set_version_flag("--version", DUSTRUN_VERSION);
    app.add_flag("--headless", options.headless, "Run without a window at a fixed frame time, as fast as possible");
    app.add_option("--frames", options.frames, "Stop after N frames (headless default: 3600)")
        ->check(CLI::Range(1L, kMaxFrames));
    app.add_option("--seed", options.seed, "Seed every random draw, so that a run replays exactly")->check(CheckSeed);
    app.add_flag("--autoplay", options.autoplay, "A bot presses fire and jump in races");
    app.add_option("--scene", options.scene, "Start in this scene instead of \"Splash\"");
    app.add_option("--data-dir", options.dataDir, "Folder where progress is kept (default: $XDG_DATA_HOME/dustrun)");
    app.add_option("--screenshot", options.screenshot, "Draw one frame of the scene offscreen to this PNG file and exit");
    auto* fullscreen = app.add_flag_callback("--fullscreen", [&options] { options.fullscreen = true; },
                                             "Open fullscreen, and keep that (F11 or Alt+Enter switches)");
    app.add_flag_callback("--windowed", [&options] { options.fullscreen = false; },
                          "Open in a window, and keep that (F11 or Alt+Enter switches)")
        ->excludes(fullscreen);
    app.add_option("--size", "The window's size, and a screenshot's, as WIDTHxHEIGHT (default 1280x720)")
        ->check([&options](const std::string& text) { return ReadSize(text, options); });
    app.add_option("--date", options.date,
                   "Start the clock of a headless run or a screenshot at this UTC date, as 2026-06-16 or "
                   "2026-06-16T12:00:00 (default: a fixed date, so that runs replay)")
        ->check([](const std::string& text) {
            engine::DateTime date;
            return engine::xml::ParseDateTime(text, date) ? std::string() : std::string("a date is yyyy-MM-dd[THH:mm:ss]");
        });
    app.add_option("--location", options.location, "Hold every race in this location, 1 to 5 (default: the campaign moves on one with each boss "
                   "encounter, the endless run takes them in turn)")
        ->check(CLI::Range(1, 5));
    app.add_option("--race", options.race,
                   "Play one race from the menu, then stop and print a one-line report: campaign (the lesson race "
                   "on a fresh player, else the garage's GO) or endless (the menu's endless run)")
        ->check(CLI::IsMember({"campaign", "endless"}));
    app.add_flag("--dump-progress", options.dumpProgress, "Print every stored progress key with its value and exit");
    app.add_option("--press", options.presses,
                   "Press these buttons by object name, in order, each as soon as it can be pressed (for example "
                   "--press Clothes,GoButton); a screenshot waits for the last")
        ->delimiter(',');
    app.add_option("--lang", options.lang, "Play in this language (en, uk, ru), kept as the chosen one")
        ->check(CLI::IsMember({"en", "uk", "ru"}));
    app.add_flag("--dev", options.dev, "Developer tools (always on in a debug build): the ` (backquote) key shows and hides the debug "
                 "panel with its console and cheats; every analytics event is kept in the state folder's analytics.log");
    std::string analyticsReport;
    app.add_option("--analytics-report", analyticsReport,
                   "Print a summary of an analytics log (default: the state folder's) and exit")
        ->expected(0, 1);
    std::string replayFile;
    app.add_option("--replay", replayFile,
                   "Play a recorded race again (the data folder's replays/ keeps the last 20 and the best endless "
                   "run); in a window P or Space pauses, 1, 2 and 4 set the speed, Escape leaves; headless it "
                   "prints the race's one-line report. Progress is not touched");
    bool crash = false;
    // Hidden: the crash report's test; honoured with --dev only.
    app.add_flag("--crash", crash)->group("");
    app.footer(kFilesFooter);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const CLI::ParseError& refused) {
        app.exit(refused);
        return kUsageError;
    }
    if (app.count("--analytics-report") > 0) return PrintAnalyticsReport(analyticsReport);
    options.seedGiven = app.count("--seed") > 0;
    std::optional<ReplayRecord> replay;
    if (!replayFile.empty()) {
        replay = ReadReplay(replayFile);
        if (!replay) return 1;
    }

    engine::EngineConfig config;
    config.headless = options.headless;
    // A replay runs on its own recorded frame times, in a window too.
    engine::ManualClock* manualClock = nullptr;
    if (options.headless || !options.screenshot.empty() || replay) {
        engine::DateTime start = engine::ManualClock::DefaultStart();
        if (!options.date.empty()) engine::xml::ParseDateTime(options.date, start);
        // A replay's clock stands still until its race starts, then moves as the race's did.
        auto clock = std::make_unique<engine::ManualClock>(replay ? 0.0 : 1.0 / 60.0, start);
        manualClock = clock.get();
        config.clock = std::move(clock);
    }
    config.seed = options.seedGiven ? options.seed : std::random_device{}();
    engine::Engine engine(std::move(config));
    if (replay) return PlayReplay(engine, std::move(*replay), *manualClock, options);

    const std::filesystem::path dataDir = options.dataDir.empty() ? engine::DefaultDataDir() : std::filesystem::path(options.dataDir);
    if (options.dumpProgress) {
        // Only a listing: a folder with no progress is left as it was.
        if (!HoldsProgress(dataDir)) {
            std::cout << "no progress is kept in \"" << dataDir.string() << "\"\n";
            return 0;
        }
        // Listing only looks, so it also works while the game runs on that folder.
        engine::OpenPreferences(dataDir, engine::StoreAccess::Look);
        engine::DumpPreferences(std::cout);
        return 0;
    }
    // A refused scene leaves no data or state folder behind.
    RegisterGameScenes();
    if (!engine.scenes().HasScene(options.scene)) {
        std::cerr << "unknown scene \"" << options.scene << "\"; the scenes are: " << SceneList(engine.scenes()) << "\n";
        return kUsageError;
    }
    const bool progressKept = engine::OpenPreferences(dataDir);
    if (engine::Preferences().state() == engine::StoreState::Writable)
        RaceTape::CreateRecorder(dataDir / RaceTape::kFolderName, options.race);
    if (engine::Preferences().state() == engine::StoreState::Busy) {
        // Two copies on one folder would each save over the other's progress.
        std::cerr << "dustrun is already running with the data folder \"" << dataDir.string()
                  << "\"; close it first (or pass another --data-dir)\n";
        return 1;
    }
    // With developer tools on, analytics events go to a log in the state folder, whichever scene
    // the run starts in.
    if (options.dev) AnalyticsLog::Open(engine::DefaultStateDir() / AnalyticsLog::kFileName);
    const std::filesystem::path stateDir = engine::DefaultStateDir();
    if (auto earlier = engine::TakeUnseenCrashReport(stateDir))
        engine::Log::Warning("The last run crashed; its report is in \"{}\"", earlier->string());
    engine::InstallCrashReport(stateDir, DUSTRUN_VERSION);
    std::unique_ptr<ProgressNotKeptNotice> notKeptNotice;
    if (!progressKept) notKeptNotice = std::make_unique<ProgressNotKeptNotice>(dataDir);
    if (!options.lang.empty()) Progress::levels().Lang = options.lang;
    // Runs without a window (tests, the bot) play with the default controls and settings.
    DesktopConfig::instance().Open(options.headless || !options.screenshot.empty() ? std::filesystem::path()
                                                                                   : engine::DefaultConfigDir());
    ScriptedPresses* presses = options.presses.empty() ? nullptr : &ScriptedPresses::Create(options.presses);
    RaceRun::Mode raceMode = RaceRun::Mode::Campaign;
    RaceRun* raceRun = RaceRun::ParseMode(options.race, raceMode) ? &RaceRun::Create(raceMode) : nullptr;
    engine.scenes().LoadScene(options.scene);
    std::unique_ptr<engine::EngineSystem> platform = AttachPlatform(engine, options);
    if (platform) engine.AddSystem(platform.get());

    const long frames = options.frames >= 0          ? options.frames
                        : !options.screenshot.empty() ? kScreenshotFrames
                        : platform                    ? -1
                        : raceRun                     ? RunOptions::kDefaultRaceFrames
                                                      : RunOptions::kDefaultHeadlessFrames;
    const auto started = std::chrono::steady_clock::now();
    for (long i = 0; (frames < 0 || i < frames) && !engine.application().quitRequested(); ++i) {
        engine.RunFrame();
        if (crash && options.dev) std::raise(SIGSEGV);
    }
    // A screenshot after presses shows where they led: it waits for the last one to settle.
    for (long i = 0; !options.screenshot.empty() && presses && !presses->settled() && i < kScreenshotPressFrames; ++i)
        engine.RunFrame();
    const bool screenshotFailed =
        !options.screenshot.empty() && !static_cast<engine::OffscreenPlatform*>(platform.get())->SavePng(options.screenshot);
    const RaceReport race = ReadRace();
    const RaceRun::Report raced = raceRun ? raceRun->report : RaceRun::Report{};
    engine.Shutdown();
    if (platform) engine.RemoveSystem(platform.get());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (raceRun) {
        PrintRaceReport(engine, options.race, raced, seconds);
        return raced.end == RaceRun::End::Death || raced.end == RaceRun::End::Won ? 0 : 1;
    }
    PrintReport(engine, race, seconds);
    return screenshotFailed ? 1 : 0;
}
