#include "ui/loop_anim.h"

#include "engine/animation/animator.h"
#include "game/flow/game.h"

void LoopAnim::OnEnable() {
    Apply();
    stateChanged_ = Game::OnGameStateChanged.Subscribe([this](gameState) { Apply(); });
}

void LoopAnim::OnDisable() { stateChanged_.End(); }

void LoopAnim::Apply() {
    if (animator) animator->SetEnabled(Game::currentState() != gameState::Garage);
}
