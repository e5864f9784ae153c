/*
 * Enters the race state at Start and skips the change when the game is already in it.
 */
#include "devtools/game_example.h"

#include "game/flow/game.h"
#include "game/flow/game_state.h"

void GameExample::Start() {
    if (Game::currentState() != gameState::Race) Game::OnStateChange(gameState::Race);
}
