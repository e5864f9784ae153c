#include "race/race_tutorial.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "race/bound_hint.h"
#include "race/gui_logic.h"
#include "race/gui_view.h"
#include "race/i_gui_container.h"
#include "race/i_gui_controlls_messenger.h"
#include "race/tutorial_gui.h"
#include "race/tutorial_image_animation.h"
#include "race/tutorial_logic.h"
#include "ui/palette.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;

IGUIControllsMessenger* HudControls() {
    GUILogic* gui = GUILogic::instance();
    IGUIContainer* container = gui ? gui->igui_container.Get() : nullptr;
    IGUIControllsMessenger* controls = container ? container->interface_Controls.Get() : nullptr;
    return controls && controls->isInited() ? controls : nullptr;
}

// A blinking arrow pointing down at a thumb button, its caption above it. It waits below its
// shown place, hidden, until the lesson raises it.
GameObject* Hint(GameObject* parent, std::string name, Vec2 anchor, float x, ControlAction action, std::string tapKey,
               std::string boundKey) {
    GameObject* hint = engine::CreateRect(parent, std::move(name), anchor, {x, 190}, {360, 200});
    engine::Image* arrow = engine::CreateImage(hint, "Arrow", "HUD", "icon_play", {0.5f, 0.5f}, {0, -40}, {90, 90});
    arrow->raycastTarget = false;
    arrow->preserveAspect = true;
    arrow->gameObject().transform().SetLocalRotation(-90);
    arrow->gameObject().AddComponent<TutorialImageAnimation>()->image = arrow;
    // The caption sits on a plate so it reads on every background, the night sky too.
    engine::Image* plate = engine::CreateImage(hint, "Plate", "HUD", "plate_wide", {0.5f, 0.5f}, {0, 48}, {340, 71});
    plate->raycastTarget = false;
    plate->preserveAspect = true;
    // On the plate, inside its rounded ends; a long translation shrinks to that.
    engine::Text* caption = engine::CreateText(&plate->gameObject(), "Text", StringExtensions::Localize(tapKey), 36,
                                               {0.5f, 0.5f}, {0, 2}, {290, 50}, kInk);
    // "Press Ctrl to fire!" is longer than the tap's caption: a long one takes two lines.
    caption->bestFit = true;
    auto* bound = hint->AddComponent<BoundHint>();
    bound->text = caption;
    bound->action = action;
    bound->tapKey = std::move(tapKey);
    bound->boundKey = std::move(boundKey);
    hint->SetActive(false);
    return hint;
}

}  // namespace

void RaceTutorial::Start() { StartRoutine(WaitForHud()); }

engine::Routine RaceTutorial::WaitForHud() {
    co_await engine::WaitUntil{[] { return HudControls() != nullptr && GUILogic::instance()->view.IsValid(); }};
    GameObject* canvas = &GUILogic::instance()->view->gameObject();
    GameObject* root = engine::CreateRect(canvas, "Tutorial");
    engine::RectOf(*root).Stretch();
    // Just over the controls it points at, under every panel and window of the HUD (boosters,
    // pause, result), which so cover and dim it.
    if (const GameObject* controls = canvas->FindChild("Interface")) root->SetSiblingIndex(controls->siblingIndex() + 1);
    // The lesson starts as it becomes active: its hints and curves must be in place by then.
    root->SetActive(false);
    auto* gui = root->AddComponent<TutorialGUI>();
    gui->jump = Hint(root, "TutorialJump", {0, 0}, 180, ControlAction::Jump, "TAP TO JUMP", "PRESS * TO JUMP");
    gui->shoot = Hint(root, "TutorialShoot", {1, 0}, -180, ControlAction::Fire, "HOLD TO FIRE", "HOLD * TO FIRE");
    gui->curveShow.keys = {{0, 0}, {0.7f, 1.08f}, {1, 1}};
    gui->curveHide.keys = {{0, 0}, {0.25f, -0.08f}, {1, 1}};
    root->SetActive(true);
}

void CreateRaceTutorial() {
    if (TutorialLogic::InitTutorial()) GameObject::Create("RaceTutorial")->AddComponent<RaceTutorial>();
}
