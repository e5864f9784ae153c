#include "race/tutorial_logic.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/game.h"
#include "progress/progress.h"
#include "race/gui_logic.h"
#include "race/i_gui_container.h"
#include "race/i_gui_controlls_messenger.h"
#include "race/tutorial_gui.h"

namespace {

engine::Ref<TutorialLogic> s_instance;

}  // namespace

TutorialLogic* TutorialLogic::instance() { return s_instance.Get(); }

void TutorialLogic::OnEnable() { s_instance = this; }

void TutorialLogic::OnDisable() {
    Unsubscribe();
    if (s_instance == this) s_instance.Reset();
}

bool TutorialLogic::InitTutorial() {
    if (!instance() && !Progress::tutorial().isRaceShown) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(object);
        // Known at once, also while a scene under construction holds its activation back.
        s_instance = object->AddComponent<TutorialLogic>();
    }
    return instance() != nullptr;
}

void TutorialLogic::Reset() {
    if (TutorialLogic* current = instance()) {
        current->Unsubscribe();
        engine::Destroy(&current->gameObject());
        s_instance.Reset();
    }
    InitTutorial();
}

bool TutorialLogic::OnMenuPlayClick() {
    if (!instance() || Progress::tutorial().isRaceShown) return false;
    Progress::statistics().days += 1;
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
    logic->Unsubscribe();
    logic->jump_ = controls->OnJumpButtonClicked.Add([logic] { logic->OnJumpClicked(); });
    logic->shoot_ = controls->OnFireButtonClicked.Add([logic] { logic->OnShootClicked(); });
    TutorialGUI::TutorialJump(true);
    TutorialGUI::TutorialShoot(true);
}

void TutorialLogic::OnJumpClicked() {
    if (IGUIControllsMessenger* controls = p_guiMessanger.Get()) controls->OnJumpButtonClicked.Remove(jump_);
    jump_ = 0;
    TutorialGUI::TutorialJump(false);
    engine::GameTime().timeScale = 1;
}

void TutorialLogic::OnShootClicked() {
    TutorialGUI::TutorialShoot(false);
    if (IGUIControllsMessenger* controls = p_guiMessanger.Get()) controls->OnFireButtonClicked.Remove(shoot_);
    shoot_ = 0;
    engine::GameTime().timeScale = 1;
}

void TutorialLogic::Unsubscribe() {
    IGUIControllsMessenger* controls = p_guiMessanger.Get();
    if (controls && jump_) controls->OnJumpButtonClicked.Remove(jump_);
    if (controls && shoot_) controls->OnFireButtonClicked.Remove(shoot_);
    jump_ = shoot_ = 0;
}
