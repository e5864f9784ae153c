/*
 * Plays the opening comic as one coroutine that brings in the panels of `_images` in order and
 * reveals the play button after the last. OnEnd then stores the seen flag and picks the next
 * scene.
 */
#include "meta/comics/comics.h"

#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "game/flow/string_extensions.h"
#include "progress/progress.h"
#include "race/tutorial_logic.h"

void Comics::Start() {
    StringExtensions::UseChosenLanguage();
    // The comic's own state: its music, and the back key leaves the menu's quit question alone.
    Game::OnStateChange(gameState::Comics);
    if (_playBtn) {
        _playBtn->gameObject().SetActive(false);
        _playBtn->onClick.Add([this] { Leave(); });
    }
    StartRoutine(Read());
}

engine::Routine Comics::Read() {
    int since = advances();
    co_await StartDelay(since);
    for (index = 0; index < static_cast<int>(_images.size()); ++index) {
        if (!Drawn(index)) co_await FadeIn(index, since);
        // Read again after each panel, so the next FadeIn gets the current count rather than the
        // one from the start.
        since = advances();
    }
    if (_playBtn) ShowEnd(*_playBtn);
}

void Comics::OnEnd() {
    Audio::PlayAction(Audio::Action::OnClick);
    Progress::game().isComicsShowed = true;
    // A true result ends the method here, so the garage loads only when the tutorial did not take
    // the press.
    if (TutorialLogic::OnMenuPlayClick()) return;
    Game::LoadLevel(GameScene::Garage);
}
