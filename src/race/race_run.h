// One whole race for a run without a player: it presses the game's own buttons (the menu's Play,
// which gives the lesson race on a fresh player, else the garage; there the garage's GO; or it
// starts the menu's endless run), after any scripted presses, follows the race to its end (the result window has counted, or the won campaign's
// comics are due), keeps what the race did and asks the application to quit.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <string_view>

class GUIView;
class RaceLogic;

class RaceRun : public engine::Component {
public:
    static constexpr const char* kObjectName = "_raceRun";
    static constexpr const char* kMenuPlayButton = "Play";
    static constexpr const char* kGarageGoButton = "GoButton";
    static constexpr const char* kComicPlayButton = "Play";
    static constexpr const char* kFinalComicButton = "Continue";
    static constexpr int kGoWaitFrames = 180;

    enum class Mode { Campaign, Endless };
    enum class End { None, Death, Won, NoFuel };

    // What the race did; filled while it runs, final once `end` is set.
    struct Report {
        End end = End::None;
        bool endless = false;
        int distance = 0;
        int collectedCoins = 0;
        int enemyKilledCoins = 0;
        int distanceCoins = 0;
        // The total the result window counted up to; -1 when it never counted.
        int resultTotal = -1;
        int kills = 0;
    };

    // Makes the persistent object that plays one race of this kind.
    static RaceRun& Create(Mode mode);
    // Parses "campaign" or "endless".
    static bool ParseMode(std::string_view text, Mode& mode);
    static std::string_view EndName(End end);

    Mode mode = Mode::Campaign;
    // The race is started by somebody else (a replay): this only follows it to its end.
    bool followOnly = false;
    Report report;

    void Update() override;
    void OnDestroy() override;

private:
    void StartRace();
    void StartEndless();
    static bool RaceLoading();
    void Follow();
    void Snapshot(const RaceLogic& race);
    void FollowHud();
    // This run won the campaign (it was not won before it).
    bool Won() const;
    void Finish(End end);
    void Unsubscribe();

    bool started_ = false;
    bool playPressed_ = false;
    // The main boss fell in this race: the campaign was not won before it.
    bool campaignWonBefore_ = false;
    // Frames since GO was pressed; 0 before.
    int goPressedFrames_ = 0;
    engine::Ref<GUIView> view_;
    engine::Subscription counted_;
    bool countingEnded_ = false;
};
