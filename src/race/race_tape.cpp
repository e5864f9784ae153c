/*
 * Records a race so that it can be run again frame by frame, and plays such a record back; player_
 * tells the two uses apart. A recording starts at the end of a frame after a race was requested,
 * takes the clock, seeds and progress, then gathers frame lengths, inputs and marks until
 * StopRecording writes them. Playback loads the level, restores the clock and seeds at a frame's
 * end, sets each frame's length ahead of it and feeds the inputs at their recorded frame and
 * phase. The marks are compared on the way to notice a replay that has diverged.
 */
#include "race/race_tape.h"

#include "audio/audio_manager.h"
#include "combat/player_controller.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/prefs/preferences.h"
#include "game/flow/game.h"
#include "game/flow/run_options.h"
#include "progress/progress.h"
#include "race/ghost_car.h"
#include "race/gui_logic.h"
#include "race/gui_view.h"
#include "race/i_gui_booster_panel.h"
#include "race/i_gui_container.h"
#include "race/i_gui_controlls_messenger.h"
#include "race/race_logic.h"
#include "race/replay_file.h"
#include "race/replay_folder.h"
#include "vehicle/car_controller.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kRaceSceneName = "Trip";

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Whole or not at all: a race cut off mid-write leaves no half file to be refused later.
    const std::filesystem::path part = path.string() + ".part";
    {
        // The inner block closes the stream before the rename; Windows would refuse to rename a
        // file that is still open.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    std::error_code ec;
    std::filesystem::rename(part, path, ec);
    return !ec;
}

// These four tell Feed which inputs of the current frame are due. Each accepts its own phase and
// all earlier ones, so they rely on FramePhase being declared in running order, and an input from
// a phase without a feed of its own goes in at the next feed.
bool Early(engine::FramePhase phase) { return phase <= engine::FramePhase::BeforeUpdate; }
bool ByUpdate(engine::FramePhase phase) { return phase <= engine::FramePhase::Update; }
bool ByLateUpdate(engine::FramePhase phase) { return phase <= engine::FramePhase::LateUpdate; }
bool Any(engine::FramePhase) { return true; }

}  // namespace

RaceTape& RaceTape::Create() {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    return *object->AddComponent<RaceTape>();
}

// With an empty folder the race is recorded but never written; an empty label is replaced by the
// mode's name.
RaceTape& RaceTape::CreateRecorder(std::filesystem::path folder, std::string label) {
    RaceTape& tape = Create();
    tape.folder_ = std::move(folder);
    tape.label_ = std::move(label);
    return tape;
}

// Only a pointer to the clock is kept, and it is used at the end of each played frame, so the
// clock must outlive the tape.
RaceTape& RaceTape::CreatePlayer(ReplayRecord record, engine::ManualClock& clock) {
    RaceTape& tape = Create();
    tape.player_ = true;
    tape.clock_ = &clock;
    tape.record_ = std::move(record);
    return tape;
}

// Can be asked before the engine exists or after it is gone; the answer is then null, which Pass
// and LiveInput treat as ordinary play.
RaceTape* RaceTape::current() { return engine::Engine::Exists() ? engine::FindSingleton<RaceTape>() : nullptr; }

// Tells whether an action may take effect. Without a tape or while recording it may, and a started
// recording notes it; during playback only actions that Act is feeding at that moment get through,
// so a live press cannot disturb the replay.
bool RaceTape::Pass(RaceAction action, std::uint32_t arg) {
    RaceTape* tape = current();
    if (!tape) return true;
    if (tape->player_) return tape->feeding_;
    if (tape->started_) {
        const engine::Time& time = engine::GameTime();
        tape->record_.inputs.push_back({time.frameCount, time.phase, action, arg});
    }
    return true;
}

// False for a playing tape even before its race has started.
bool RaceTape::LiveInput() {
    const RaceTape* tape = current();
    return !tape || !tape->player_;
}

void RaceTape::FeedUpdate() {
    if (RaceTape* tape = current(); tape && tape->player_) tape->Feed(ByUpdate);
}

// Recording stores the mark; playback compares it with the stored one. Before the start neither
// happens.
void RaceTape::Mark(RaceAction mark) {
    RaceTape* tape = current();
    if (!tape || !tape->started_) return;
    if (tape->player_) return tape->Check(mark);
    tape->record_.marks.push_back({engine::GameTime().frameCount, engine::GameTime().phase, mark, 0});
}

void RaceTape::Check(RaceAction mark) {
    const std::int64_t frame = engine::GameTime().frameCount;
    // Marks must come in the recorded order and on the same frame; the phase is not compared. A
    // mark beyond the end of the list counts as a difference too.
    const bool same = nextMark_ < record_.marks.size() && record_.marks[nextMark_].action == mark &&
                      record_.marks[nextMark_].frame == frame;
    // Moves on after a mismatch as well, so each mark raised uses up one recorded mark.
    ++nextMark_;
    if (!same) WentAstray(frame);
}

void RaceTape::WentAstray(std::int64_t frame) {
    // Only the first difference is logged, since one slip usually brings a row of others.
    if (wentAstray_) return;
    wentAstray_ = true;
    engine::Log::Warning("The replay has gone another way than its race at frame {}", frame);
}

void RaceTape::Awake() {
    engine::Engine& e = engine::Engine::Get();
    engine::BindSingleton(this);
    e.AddSystem(this);
    raceRequested_ = Game::OnRaceRequested.Subscribe([this](GameScene scene) { OnRaceRequested(scene == GameScene::TripEndless); });
    sceneLoaded_ = e.scenes().sceneLoaded.Subscribe([this](engine::Scene& scene, engine::LoadSceneMode mode) {
        // Additive scenes are passed over: the final comics load on top of the race and must not
        // end its recording.
        if (mode == engine::LoadSceneMode::Single) OnSceneLoaded(scene);
    });
    // racingSteps_ is above 0 once the race has been running, so coming back to the Race state
    // later makes no second ghost.
    stateChanged_ = Game::OnGameStateChanged.Subscribe([this](gameState state) {
        // The ghost of the best endless run starts with this one, at GO.
        if (player_ || !started_ || !record_.endless || state != gameState::Race || racingSteps_ > 0) return;
        if (!Progress::settings().isGhost) return;
        if (const ReplayRecord* best = BestEndless(); best && !best->ghost.empty()) GhostCar::Create(best->ghost, best->vehicle);
    });
}

void RaceTape::OnDestroy() {
    // A race still being recorded when the tape is destroyed is written here.
    StopRecording();
    // Played to its end, the race did all it did the first time.
    if (finished() && nextMark_ < record_.marks.size()) WentAstray(engine::GameTime().frameCount);
    raceRequested_.End();
    sceneLoaded_.End();
    stateChanged_.End();
    engine::Engine::Get().RemoveSystem(this);
    engine::UnbindSingleton(this);
}

void RaceTape::OnRaceRequested(bool endless) {
    if (player_) return;
    // Must come before the assignment, because StopRecording clears requested_. A restart in
    // mid-race thus writes the old race first and then asks for the new one.
    StopRecording();
    requested_ = endless;
}

void RaceTape::OnSceneLoaded(engine::Scene& scene) {
    if (scene.name() == kRaceSceneName) {
        raceSceneLoaded_ = true;
        race_ = engine::FindObjectOfType<RaceLogic>();
        // The cached panel belongs to the previous scene's HUD; Panel looks up the new one when it
        // is next needed.
        panel_.Reset();
        return;
    }
    // Leaving the race (home, the garage) ends its recording.
    if (raceSceneLoaded_ && !player_) StopRecording();
}

// Called from EndFrame, and only with requested_ set, which the dereference below depends on.
void RaceTape::StartRecording() {
    engine::Engine& e = engine::Engine::Get();
    record_ = {};
    record_.gameVersion = DUSTRUN_VERSION;
    record_.endless = *requested_;
    record_.label = !label_.empty() ? label_ : record_.endless ? "endless" : "campaign";
    record_.location = RunOptions::current().location;
    record_.vehicle = Progress::game().activeCar;
    record_.screenWidth = e.application().screenWidth;
    record_.screenHeight = e.application().screenHeight;
    record_.start = e.frameClock();
    // The first frame's length is measured from the same moment that the stored clock holds.
    lastRealTime_ = record_.start.lastRealTime;
    record_.wallClockNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(e.clock().Now().time_since_epoch()).count();
    // The seeds are copied bit for bit; bit_cast will not compile if the record's field and the
    // engine's seed source differ in size.
    record_.seeds = std::bit_cast<decltype(record_.seeds)>(e.seeds());
    // Every entry as the race finds it: the stored ones, and the records as they stand now.
    for (const auto& [key, value] : e.preferences().entries()) record_.progress.emplace_back(key, value);
    Progress::ForEachSerialized([this](const std::string& key, std::string text) {
        auto same = [&key](const auto& entry) { return entry.first == key; };
        // A key already taken from the preferences gets the current text in place, so no key is
        // listed twice.
        if (auto it = std::find_if(record_.progress.begin(), record_.progress.end(), same); it != record_.progress.end())
            it->second = std::move(text);
        else
            record_.progress.emplace_back(key, std::move(text));
    });
    started_ = true;
    // Set again when the race scene loads. Until then StopRecording throws the recording away.
    raceSceneLoaded_ = false;
    racingSteps_ = 0;
}

void RaceTape::StartPlaying() {
    engine::Engine& e = engine::Engine::Get();
    e.RestoreFrameClock(record_.start);
    // The clock has stood at 0 until now (CreatePlayer): from there it reaches the race's time to the bit.
    clock_->Advance(record_.start.lastRealTime - clock_->RealTime());
    clock_->SetNow(engine::DateTime(std::chrono::duration_cast<engine::DateTime::duration>(
        std::chrono::nanoseconds(record_.wallClockNs))));
    // Put back at a frame's end, the same point in the frame at which StartRecording took them, so
    // the draws that follow can match.
    e.seeds() = std::bit_cast<engine::SeedSource>(record_.seeds);
    e.application().screenWidth = record_.screenWidth;
    e.application().screenHeight = record_.screenHeight;
    started_ = true;
}

void RaceTape::StopRecording() {
    if (player_ || !started_) return;
    started_ = false;
    // Without this EndFrame would see the old request and begin another recording at once.
    requested_.reset();
    // A race whose scene never loaded, or that lasted no frame, leaves no file.
    if (!raceSceneLoaded_ || record_.frameSteps.empty() || folder_.empty()) return;
    Write();
}

void RaceTape::Write() {
    std::error_code ec;
    // The error is not looked at here: if the folder cannot be made, the write below fails and
    // logs it.
    std::filesystem::create_directories(folder_, ec);
    const std::string bytes = replay_file::Encode(record_);
    const std::filesystem::path file = replay_folder::NextRaceFile(folder_);
    if (!WriteFile(file, bytes)) {
        engine::Log::Warning("The race's replay cannot be written to \"{}\"", file.string());
        return;
    }
    const auto count = [](RaceAction kind, const std::vector<ReplayInput>& list) {
        return std::count_if(list.begin(), list.end(), [kind](const ReplayInput& in) { return in.action == kind; });
    };
    engine::Log::Info("The race's replay is \"{}\" ({} frames, {} inputs, {} revives, {} house runs)", file.string(),
                      record_.frameSteps.size(), record_.inputs.size(), count(RaceAction::Revive, record_.inputs),
                      count(RaceAction::HouseRun, record_.marks));
    replay_folder::TrimRaces(folder_, kKeptRaces);
    if (!record_.endless) return;
    const ReplayRecord* best = BestEndless();
    // An equal distance keeps the older run: 1200 against a best of 1200 changes nothing.
    if (best && best->distance >= record_.distance) return;
    // The copy in memory changes only after the file is written, so the two stay the same run.
    if (WriteFile(folder_ / kBestEndlessName, bytes)) best_ = record_;
}

const ReplayRecord* RaceTape::BestEndless() {
    // The file is tried once. If it is absent or refused, best_ stays empty until Write stores a
    // new best run.
    if (!bestRead_ && !folder_.empty()) {
        bestRead_ = true;
        std::string bytes, refusal;
        ReplayRecord read;
        const std::filesystem::path file = folder_ / kBestEndlessName;
        if (ReadFile(file, bytes)) {
            if (replay_file::Decode(bytes, DUSTRUN_VERSION, read, refusal)) best_ = std::move(read);
            else engine::Log::Warning("The best endless run \"{}\" is not used: {}", file.string(), refusal);
        }
    }
    return best_ ? &*best_ : nullptr;
}

void RaceTape::Update() {
    if (!player_ || loadAsked_) return;
    // The start-up makes the sound's manager long before any race; made later, it would draw one of
    // the race's seeds.
    Vantiro::Audio::AudioManager::instance();
    // As the garage's GO or the menu's endless button does it.
    loadAsked_ = true;
    Game::LoadLevel(record_.endless ? GameScene::TripEndless : GameScene::Trip);
}

void RaceTape::LateUpdate() {
    if (player_ && started_) Feed(ByLateUpdate);
}

void RaceTape::BeforeUpdate() {
    if (!started_) return;
    if (!player_) {
        const double now = engine::GameTime().realtimeSinceStartup;
        // A frame's length is the real time since the previous BeforeUpdate: 10.000 followed by
        // 10.016 stores 0.016.
        record_.frameSteps.push_back(now - lastRealTime_);
        lastRealTime_ = now;
        return;
    }
    // Steps past the length that the last EndFrame set for this frame: if that was step 4, the
    // count is now 5, and this frame's end sets step 5 for the next.
    ++nextFrame_;
    Feed(Early);
}

void RaceTape::FixedStep(float) {
    if (player_ || !started_) return;
    // Refreshed at every fixed step, so the record holds the latest distance whenever the
    // recording stops; after the end it is the settled one.
    if (const RaceLogic* race = race_.Get())
        record_.distance = race->playerDead ? race->settlement().distance : static_cast<int>(race->LevelDistance());
    if (!record_.endless || Game::currentState() != gameState::Race) return;
    // Samples step 0 and then every kGhostStepInterval-th one. Steps outside the Race state are
    // not counted, so a pause adds no points.
    if (racingSteps_ % ReplayRecord::kGhostStepInterval == 0) SampleGhost();
    ++racingSteps_;
}

void RaceTape::SampleGhost() {
    const RaceLogic* race = race_.Get();
    if (!race) return;
    const CarController* car = race->car.Get();
    // The ghost follows the car while the driver sits in it and the driver when on foot.
    const engine::GameObject* body = car && race->playerIsInCar ? &car->gameObject() : race->Driver();
    if (!body) return;
    const engine::Transform& t = body->transform();
    record_.ghost.push_back({t.position().x, t.position().y, t.rotation()});
}

void RaceTape::EndFrame() {
    if (!player_) {
        if (requested_ && !started_) StartRecording();
        return;
    }
    if (!started_) {
        // The level was asked for in Update, so the recorded state is in place before the next
        // frame begins.
        if (loadAsked_) StartPlaying();
    } else {
        Feed(Any);
    }
    // Sets the length of the coming frame. When the recorded lengths run out the replay is over
    // and the application is asked to quit.
    if (nextFrame_ < record_.frameSteps.size()) clock_->SetFrameStep(record_.frameSteps[nextFrame_]);
    else engine::Engine::Get().application().Quit();
}

void RaceTape::Feed(bool (*due)(engine::FramePhase)) {
    const std::int64_t frame = engine::GameTime().frameCount;
    while (nextInput_ < record_.inputs.size()) {
        const ReplayInput& input = record_.inputs[nextInput_];
        // Stops at the first input not yet due, which keeps the recorded order. An Update input of
        // frame 120 is held back by that frame's BeforeUpdate feed and goes in at the next one;
        // from frame 121 on any feed would take it.
        if (input.frame > frame || (input.frame == frame && !due(input.phase))) return;
        // Counted before acting, so a feed reached from within the action would not hand over the
        // same input twice.
        ++nextInput_;
        Act(input);
    }
}

IGUIBoosterPanel* RaceTape::Panel() {
    if (!panel_.IsValid())
        if (GUILogic* gui = GUILogic::instance(); gui && gui->view.IsValid())
            panel_ = gui->view->gameObject().GetComponentInChildren<IGUIBoosterPanel>(true);
    return panel_.Get();
}

void RaceTape::Act(const ReplayInput& input) {
    GUILogic* gui = GUILogic::instance();
    IGUIContainer* container = gui ? gui->igui_container.Get() : nullptr;
    IGUIControllsMessenger* controls = container ? container->interface_Controls.Get() : nullptr;
    RaceLogic* race = race_.Get();
    // Opens Pass for the length of this one action; the reset at the end shuts out live presses
    // again.
    feeding_ = true;
    switch (input.action) {
        case RaceAction::Jump:
            // Goes through the HUD's controls when there are any, as a press would; without a HUD
            // the race's own event is raised.
            if (controls) controls->Jump();
            else if (race) race->onJump();
            break;
        case RaceAction::FireOn:
            if (controls) controls->Fire();
            else if (race) race->onFire();
            break;
        case RaceAction::FireOff:
            if (controls) controls->FireOff();
            else if (race) race->offFire();
            break;
        case RaceAction::Go:
            if (GUIView* view = gui ? gui->view.Get() : nullptr) view->PressGo();
            break;
        case RaceAction::PanelRestore:
            if (IGUIBoosterPanel* panel = Panel()) panel->PressBuyRestore();
            break;
        case RaceAction::PanelBerserker:
            if (IGUIBoosterPanel* panel = Panel()) panel->PressBuyBerserker();
            break;
        case RaceAction::VideoRestore:
            // The recorded argument carries the flag this call had in the race, with any value but
            // 0 meaning true.
            if (IGUIBoosterPanel* panel = Panel()) panel->FinVideoRestore(input.arg != 0);
            break;
        case RaceAction::VideoBerserker:
            if (IGUIBoosterPanel* panel = Panel()) panel->FinVideoBerserker(input.arg != 0);
            break;
        case RaceAction::Revive:
            if (IGUIBoosterPanel* panel = Panel()) panel->BuyRevive();
            break;
        case RaceAction::Pause:
            if (gui && gui->model) gui->model->OnPauseClick();
            break;
        case RaceAction::Resume:
            if (gui && gui->model) gui->model->OnResumeClick();
            break;
        case RaceAction::LeaveCar:
            if (PlayerController* driver = race ? race->player.Get() : nullptr) driver->OutCar();
            break;
        case RaceAction::EnterCar:
            if (PlayerController* driver = race ? race->player.Get() : nullptr) driver->InCar();
            break;
        // These are outcomes for Mark to compare, not inputs, so there is nothing to repeat.
        case RaceAction::CarLeft:
        case RaceAction::CarEntered:
        case RaceAction::HouseRun: break;
    }
    feeding_ = false;
}
