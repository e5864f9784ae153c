// One recorded race: what it started from (seed, progress, the frame clock, the screen) and what
// the player did, frame by frame; enough to play it again exactly.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// What reaches the race from the player; the source (keys, pad, HUD, bot) is not kept.
enum class RaceAction : std::uint8_t {
    Jump,
    FireOn,
    FireOff,
    // The booster panel before the start: GO, a booster from stock, a watched video's booster
    // (arg 1 when the video was shown to its end).
    Go,
    PanelRestore,
    PanelBerserker,
    VideoRestore,
    VideoBerserker,
    Revive,
    Pause,
    Resume,
    // The driver sent out of the car or back in by a key.
    LeaveCar,
    EnterCar,
    // What the race did of itself, kept to check a replay by: it must do the same at the same frames.
    CarLeft,
    CarEntered,
    HouseRun,
};
inline constexpr int kRaceActionCount = static_cast<int>(RaceAction::HouseRun) + 1;
inline constexpr bool IsRaceMark(RaceAction action) { return action >= RaceAction::CarLeft; }

struct ReplayInput {
    std::int64_t frame = 0;
    engine::FramePhase phase = engine::FramePhase::Update;
    RaceAction action = RaceAction::Jump;
    std::uint32_t arg = 0;
};

// Where the driver was; the ghost of the best endless run follows these.
struct GhostSample {
    float x = 0, y = 0, angle = 0;
};

struct ReplayRecord {
    // Fixed steps between two ghost samples.
    static constexpr int kGhostStepInterval = 10;

    std::string gameVersion;
    // The engine's seed source as the race found it, whole: every generator of the race draws
    // from it, so the race goes on exactly as it went.
    static_assert(std::is_trivially_copyable_v<engine::SeedSource>);
    std::array<std::uint8_t, sizeof(engine::SeedSource)> seeds{};
    bool endless = false;
    // The --race kind of the recorded run ("campaign", "endless"), else the race's mode.
    std::string label;
    // As --location gave it: 0 when the progress chose it.
    int location = 0;
    // The vehicle the race is driven in.
    int vehicle = 0;
    int screenWidth = 1280, screenHeight = 720;
    // The frame clock at the end of the frame the race was asked for, and the wall clock then.
    engine::FrameClock start;
    std::int64_t wallClockNs = 0;
    // Every preference entry as the race found it.
    std::vector<std::pair<std::string, engine::PreferenceStore::Value>> progress;
    // How far the real clock moved in every frame after the start, to the bit: waits on real time
    // end at the frames they ended at.
    std::vector<double> frameSteps;
    std::vector<ReplayInput> inputs;
    // The race's own events (CarLeft, CarEntered, HouseRun), in order.
    std::vector<ReplayInput> marks;
    // One sample every kGhostStepInterval fixed steps of racing, from GO.
    std::vector<GhostSample> ghost;
    // The level distance the race ended at.
    int distance = 0;
};
