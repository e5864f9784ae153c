#include "ui/loop_anim.h"

#include "engine/animation/animator.h"
#include "game/game.h"

void LoopAnim::OnEnable() {
    Apply();
    token_ = Game::OnGameStateChanged.Add([this](gameState) { Apply(); });
}

void LoopAnim::OnDisable() {
    if (token_) Game::OnGameStateChanged.Remove(token_);
    token_ = 0;
}

void LoopAnim::Apply() {
    if (animator) animator->SetEnabled(Game::currentState() != gameState::Garage);
}
