#include "menu/menu_initializator.h"

#include "engine/core/singleton.h"
#include "game/flow/game.h"
#include "meta/achievements/game_center.h"
#include "menu/menu_model.h"
#include "menu/menu_view.h"
#include "race/tutorial_logic.h"

namespace {

// Kept by the engine, so that a run (one engine) signs in once however often the menu comes back.
struct GameServiceSignIn {
    bool attempted = false;
};

}  // namespace

MenuInitializator::MenuInitializator() = default;
MenuInitializator::~MenuInitializator() = default;

bool MenuInitializator::gameServiceInitDone() { return engine::OwnedSingleton<GameServiceSignIn>().attempted; }

void MenuInitializator::Start() {
    Game::OnStateChange(gameState::Menu);
    model_ = std::make_unique<MenuModel>(*view, Progress::settings(), [](Progress::Settings&) {});
    TutorialLogic::InitTutorial();
    if (!gameServiceInitDone()) StartRoutine(InitGameService());
}

engine::Routine MenuInitializator::InitGameService() {
    co_await engine::WaitSeconds{kGameServiceDelay};
    // Marked only now: a menu left within the delay leaves the sign-in to the next one.
    engine::OwnedSingleton<GameServiceSignIn>().attempted = true;
    GameCenter::Instance().Init();
}
