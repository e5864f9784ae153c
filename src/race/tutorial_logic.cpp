#include "race/tutorial_logic.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "game/flow/game.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "race/gui_logic.h"
#include "race/i_gui_container.h"
#include "race/i_gui_controlls_messenger.h"
#include "race/tutorial_gui.h"

TutorialLogic* TutorialLogic::instance() { return engine::FindSingleton<TutorialLogic>(); }

void TutorialLogic::OnEnable() { engine::BindSingleton(this); }

void TutorialLogic::OnDisable() {
    Unsubscribe();
    engine::UnbindSingleton(this);
}

bool TutorialLogic::InitTutorial() {
    // Known at once, also while a scene under construction holds its activation back.
    if (!instance() && !Progress::tutorial().isRaceShown)
        engine::FindOrCreateSingleton<TutorialLogic>(kObjectName, engine::SingletonLifetime::Process);
    return instance() != nullptr;
}

void TutorialLogic::Reset() {
    if (TutorialLogic* current = instance()) {
        current->Unsubscribe();
        engine::Destroy(&current->gameObject());
        engine::UnbindSingleton(current);
    }
    InitTutorial();
}

bool TutorialLogic::OnMenuPlayClick() {
    if (!instance() || Progress::tutorial().isRaceShown) return false;
    saturating::AddTo(Progress::statistics().days, 1);
    Game::LoadLevel(GameScene::Trip);
    return true;
}

IGUIControllsMessenger* TutorialLogic::Messenger() {
    if (!p_guiMessanger.IsValid()) {
        GUILogic* gui = GUILogic::instance();
        IGUIContainer* container = gui ? gui->igui_container.Get() : nullptr;
        if (container) p_guiMessanger = container->interface_Controls;
    }
    return p_guiMessanger.Get();
}

void TutorialLogic::OnGameTutorialStarted() {
    TutorialLogic* logic = instance();
    if (!logic) return;
    IGUIControllsMessenger* controls = logic->Messenger();
    if (!controls) {
        engine::Log::Error("Can't find IGUIControllsMessenger for tutorial!");
        return;
    }
    logic->jump_ = controls->OnJumpButtonClicked.Subscribe([logic] { logic->OnJumpClicked(); });
    logic->shoot_ = controls->OnFireButtonClicked.Subscribe([logic] { logic->OnShootClicked(); });
    TutorialGUI::TutorialJump(true);
    TutorialGUI::TutorialShoot(true);
}

void TutorialLogic::OnJumpClicked() {
    jump_.End();
    TutorialGUI::TutorialJump(false);
    engine::GameTime().timeScale = 1;
}

void TutorialLogic::OnShootClicked() {
    TutorialGUI::TutorialShoot(false);
    shoot_.End();
    engine::GameTime().timeScale = 1;
}

void TutorialLogic::Unsubscribe() {
    jump_.End();
    shoot_.End();
}
