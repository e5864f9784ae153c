/*
 * Plays the closing comic as a coroutine over fixed panel numbers and then reveals the garage
 * button. Start runs Read only with the right number of panels; OnEnd stores the seen flag and
 * hands over to the race.
 */
#include "meta/comics/final_comics.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/flow/string_extensions.h"
#include "progress/progress.h"
#include "race/race_logic.h"

void FinalComics::Start() {
    StringExtensions::UseChosenLanguage();
    // The race's end paused the game; the comic's own waits run on game time.
    engine::GameTime().timeScale = 1;
    Audio::PlayAction(Audio::Action::OnStartComixMusic);
    if (_garageBtn) {
        _garageBtn->gameObject().SetActive(false);
        _garageBtn->onClick.Add([this] { Leave(); });
    }
    // Read uses the indexes 0 to 4 literally, so it is not started on any other count. The button
    // is shown at once instead, which leaves the player a way out.
    if (static_cast<int>(_images.size()) != kPanels) {
        engine::Log::Error("FinalComics: the comic needs five panels");
        if (_garageBtn) ShowEnd(*_garageBtn);
        return;
    }
    StartRoutine(Read());
}

engine::Routine FinalComics::Read() {
    int since = advances();
    co_await StartDelay(since);
    for (int index : {0, 1}) {
        if (!Drawn(index)) co_await FadeIn(index, since);
        since = advances();
    }
    // The two halves of one moment: the fourth starts without waiting for the third.
    if (!Drawn(2)) StartRoutine(FadeIn(2, since));
    // `since` is not refreshed after the third panel, so both halves start from the same count.
    for (int index : {3, 4}) {
        if (!Drawn(index)) co_await FadeIn(index, since);
        since = advances();
    }
    if (_garageBtn) ShowEnd(*_garageBtn);
}

void FinalComics::OnEnd() {
    Audio::PlayAction(Audio::Action::OnClick);
    Progress::game().isFinalComicsShowed = true;
    if (RaceLogic* race = RaceLogic::instance()) race->ShowEndGame();
    if (thisComics) thisComics->SetActive(false);
}
