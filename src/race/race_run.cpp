/*
 * Takes one race from the menu to its result without a player, a step per Update. StartRace
 * returns after at most one press or check and is tried again next frame until started_ is set;
 * from then on Follow copies the race's figures into the report and FollowHud watches for the end.
 * Finish is the single way out: it sets report.end, which stops later updates, and asks the
 * application to quit.
 */
#include "race/race_run.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/flow/game.h"
#include "progress/game_energy.h"
#include "progress/progress.h"
#include "race/gui_logic.h"
#include "race/gui_view.h"
#include "race/race_logic.h"
#include "ui/press_button.h"
#include "ui/scripted_presses.h"

#include <charconv>

RaceRun& RaceRun::Create(Mode mode) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    auto* run = object->AddComponent<RaceRun>();
    run->mode = mode;
    return *run;
}

bool RaceRun::ParseMode(std::string_view text, Mode& mode) {
    // Any other text returns false and leaves the caller's mode as it was.
    if (text == "campaign") mode = Mode::Campaign;
    else if (text == "endless") mode = Mode::Endless;
    else return false;
    return true;
}

std::string_view RaceRun::EndName(End end) {
    switch (end) {
        case End::Death: return "death";
        case End::Won: return "won";
        case End::NoFuel: return "no-fuel";
        case End::None: break;
    }
    return "unfinished";
}

void RaceRun::Update() {
    if (report.end != End::None) return;
    if (!started_) {
        StartRace();
        return;
    }
    Follow();
}

bool RaceRun::RaceLoading() {
    const GameScene scene = Game::CurrentScene();
    return scene == GameScene::Trip || scene == GameScene::TripEndless;
}

void RaceRun::StartRace() {
    // Read anew on each call until the race starts, so the value that stays is the one from before
    // it. Won needs that to tell a win in this race from an older one.
    campaignWonBefore_ = Progress::game().tripIsEnded;
    if (followOnly) {
        started_ = RaceLoading();
        return;
    }
    if (mode == Mode::Endless) {
        if (Game::currentState() == gameState::Menu) StartEndless();
        return;
    }
    // The menu's Play: the lesson race on a fresh player, else the garage.
    if (!playPressed_) {
        if (Game::currentState() == gameState::Menu && PressNamedButton(kMenuPlayButton)) playPressed_ = true;
        return;
    }
    // Asked before the comic and GO checks, so a race that has begun to load ends the wait for GO
    // whatever the frame count says.
    if (RaceLoading()) {
        started_ = true;
        return;
    }
    // A fresh player's Play opens the opening comic; its own Play leads on.
    if (Game::currentState() == gameState::Comics) {
        PressNamedButton(kComicPlayButton);
        return;
    }
    if (goPressedFrames_ > 0) {
        // GO may take a moment (the garage tour lets the fuel cost fall first); no race by
        // then means the no-fuel dialog.
        if (++goPressedFrames_ > kGoWaitFrames) {
            // The press sets the count to 1 and each later frame adds one, so the 180th frame
            // after it makes 181, more than kGoWaitFrames, and the run ends.
            engine::Log::Warning("Not enough fuel!");
            Finish(End::NoFuel);
        }
        return;
    }
    // What a scripted run presses in the garage comes before GO.
    if (const ScriptedPresses* presses = ScriptedPresses::current(); presses && !presses->settled()) return;
    if (Game::currentState() == gameState::Garage && PressNamedButton(kGarageGoButton)) goPressedFrames_ = 1;
}

// The menu's endless run, as its button will do it.
void RaceRun::StartEndless() {
    // Set before the fuel is asked for, so the next Update does not come here and ask again.
    started_ = true;
    if (!GameEnergy::GetFuelForEndless()) {
        engine::Log::Warning("Not enough fuel!");
        Finish(End::NoFuel);
        return;
    }
    Game::LoadLevel(GameScene::TripEndless);
}

void RaceRun::Follow() {
    RaceLogic* race = RaceLogic::instance();
    if (!race || !race->enabled()) return;
    Snapshot(*race);
    FollowHud();
}

void RaceRun::Snapshot(const RaceLogic& race) {
    report.endless = Game::CurrentScene() == GameScene::TripEndless;
    report.kills = race.kills();
    // SettleRace has filled the settlement by the time playerDead is set. The report then takes
    // what was paid, not counters and a driver's position that can still change.
    if (race.playerDead) {
        const RaceLogic::Settlement& settled = race.settlement();
        report.collectedCoins = settled.collectedCoins;
        report.enemyKilledCoins = settled.enemyKilledCoins;
        report.distanceCoins = settled.distanceCoins;
        report.distance = settled.distance;
        return;
    }
    report.collectedCoins = race.collectedCoins();
    report.enemyKilledCoins = race.enemyKilledCoins();
    report.distanceCoins = race.distanceCoins();
    report.distance = static_cast<int>(race.LevelDistance());
}

void RaceRun::FollowHud() {
    if (!view_.IsValid())
        if (GUILogic* gui = GUILogic::instance(); gui && gui->view.IsValid()) {
            view_ = gui->view;
            // The handler only raises a flag. Finish, which ends this very subscription, is left
            // to FollowHud and so runs outside the handler.
            counted_ = view_->OnCountingEnded.Subscribe([this] { countingEnded_ = true; });
        }
    if (countingEnded_) {
        const engine::Text* total = view_.IsValid() ? view_->allPaymentText : nullptr;
        if (total) {
            const std::string& text = total->text();
            // Reads the leading digits only: "1250" gives 1250, while text that does not begin
            // with a number leaves resultTotal at -1.
            std::from_chars(text.data(), text.data() + text.size(), report.resultTotal);
        }
        Finish(Won() ? End::Won : End::Death);
    } else if (Won() && Game::currentState() == gameState::FinalComics) {
        // The won campaign's final comic, then the end screen, whose count ends the run.
        PressNamedButton(kFinalComicButton);
    }
}

bool RaceRun::Won() const { return !campaignWonBefore_ && Progress::game().tripIsEnded; }

void RaceRun::Finish(End end) {
    report.end = end;
    // The handler holds a pointer to this object, so the subscription ends here and, for a run
    // that never finished, in OnDestroy.
    Unsubscribe();
    engine::Engine::Get().application().Quit();
}

void RaceRun::Unsubscribe() {
    counted_.End();
    view_.Reset();
}

void RaceRun::OnDestroy() { Unsubscribe(); }
