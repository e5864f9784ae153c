#include "menu/menu_initializator.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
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

struct MenuShown {
    bool logged = false;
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
    if (!engine::OwnedSingleton<MenuShown>().logged) StartRoutine(LogFirstFrame());
}

engine::Routine MenuInitializator::LogFirstFrame() {
    engine::OwnedSingleton<MenuShown>().logged = true;
    // The end of the frame comes after its picture was presented.
    co_await engine::WaitEndOfFrame{};
    engine::Log::Info("{} after {:.3f} s", kFirstFrameLine, engine::Engine::Get().time().realtimeSinceStartup);
}

engine::Routine MenuInitializator::InitGameService() {
    co_await engine::WaitSeconds{kGameServiceDelay};
    // Marked only now: a menu left within the delay leaves the sign-in to the next one.
    engine::OwnedSingleton<GameServiceSignIn>().attempted = true;
    GameCenter::Instance().Init();
}
