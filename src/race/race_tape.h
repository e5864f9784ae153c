// The race's tape: records every race (seed, starting progress, frame clock, the player's actions
// per frame) into a replay file beside the progress, or plays one back. Every action that reaches
// the race passes its gate: recorded while recording; while a replay plays, only the tape's own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/engine_system.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "race/replay_record.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class ManualClock;
}

class IGUIBoosterPanel;
class RaceLogic;

class RaceTape : public engine::Component, public engine::EngineSystem {
public:
    static constexpr const char* kObjectName = "_raceTape";
    static constexpr int kKeptRaces = 20;
    static constexpr const char* kFolderName = "replays";
    static constexpr const char* kBestEndlessName = "best-endless.replay";

    // Records every race of this run into `folder` (made when first needed); `label` names the run's kind.
    static RaceTape& CreateRecorder(std::filesystem::path folder, std::string label);
    // Plays `record` from the start; the run's clock must be `clock`, standing at 0 (no frame step)
    // until the race starts, and the progress store in memory.
    static RaceTape& CreatePlayer(ReplayRecord record, engine::ManualClock& clock);
    static RaceTape* current();

    // The gate of a race action: true when it should act (and, recording, it is kept).
    static bool Pass(RaceAction action, std::uint32_t arg = 0);
    // False while a replay plays: live input (keys, pointer, adverts) does not reach the race.
    static bool LiveInput();
    // Where the race's controls would read the keys: a replay's update-phase actions.
    static void FeedUpdate();
    // What the race did of itself (IsRaceMark): kept while recording; while a replay plays, a
    // different one, or one at another frame, tells that the replay has gone its own way.
    static void Mark(RaceAction mark);

    // Every recorded frame played.
    bool finished() const { return player_ && started_ && nextFrame_ >= record_.frameSteps.size(); }
    // The best endless run kept beside the races; null when there is none.
    const ReplayRecord* BestEndless();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void BeforeUpdate() override;
    void FixedStep(float dt) override;
    void EndFrame() override;

private:
    // The lasting object "_raceTape" with a tape that neither records nor plays yet.
    static RaceTape& Create();
    void OnRaceRequested(bool endless);
    void OnSceneLoaded(engine::Scene& scene);
    void StartRecording();
    void StartPlaying();
    void StopRecording();
    void Write();
    void SampleGhost();
    void Feed(bool (*due)(engine::FramePhase));
    void Act(const ReplayInput& input);
    void Check(RaceAction mark);
    void WentAstray(std::int64_t frame);
    IGUIBoosterPanel* Panel();

    bool player_ = false;
    engine::ManualClock* clock_ = nullptr;
    std::filesystem::path folder_;
    std::string label_;
    ReplayRecord record_;
    // A race was asked for this frame; it starts at the frame's end.
    std::optional<bool> requested_;
    bool started_ = false;
    bool raceSceneLoaded_ = false;
    bool loadAsked_ = false;
    bool feeding_ = false;
    std::size_t nextFrame_ = 0;
    std::size_t nextInput_ = 0;
    std::size_t nextMark_ = 0;
    bool wentAstray_ = false;
    int racingSteps_ = 0;
    // The real clock at the last recorded frame.
    double lastRealTime_ = 0;
    engine::Ref<RaceLogic> race_;
    engine::Ref<IGUIBoosterPanel> panel_;
    std::optional<ReplayRecord> best_;
    bool bestRead_ = false;
    engine::Subscription raceRequested_, sceneLoaded_, stateChanged_;
};
