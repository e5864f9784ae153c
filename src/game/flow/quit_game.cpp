#include "game/flow/quit_game.h"

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "game/flow/desktop_config.h"
#include "game/flow/game.h"
#include "services/android_toast_notification.h"

void QuitGame::Update() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // A screen waiting for a key to bind has the back key too.
    if (events && events->focus().suspended) return;
    if (!DesktopConfig::instance().bindings().Pressed(ControlAction::Back, engine::Engine::Get().input())) return;
    switch (Game::currentState()) {
        case gameState::Menu:
            if (isEscape_)
                engine::Engine::Get().application().Quit();
            else
                StartRoutine(ArmForConfirmation());
            break;
        case gameState::Garage: Game::LoadLevel(GameScene::Menu); break;
        case gameState::Finish: Game::LoadLevel(GameScene::Garage); break;
        default: break;
    }
}

engine::Routine QuitGame::ArmForConfirmation() {
    isEscape_ = true;
    AndroidToastNotification::ShowToast(kQuitQuestion, AndroidToastNotification::ToastLength::LENGTH_LONG);
    co_await engine::WaitSeconds{kConfirmWindow};
    isEscape_ = false;
}
