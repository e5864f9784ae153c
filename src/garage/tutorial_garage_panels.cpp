/*
 * Builds the tour's objects on the garage canvas and hands them to a new TutorialGarage. The order
 * of creation sets the layers: the cover first, then the holder for lifted objects, then the
 * windows. Cover and windows start inactive, and the tour switches them on step by step. The
 * garage's own buttons, panels and counter are not set here; the caller has to fill them in before
 * the component's Start runs.
 */
#include "garage/tutorial_garage_panels.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/tutorial_garage.h"
#include "ui/palette.h"

#include <string>

namespace {

using engine::GameObject;

constexpr engine::Color kOk{0.30f, 0.69f, 0.24f, 1};
// Above the garage's own focus, so Return answers the tour's window.
constexpr int kWindowFocusOrder = 10;

// The parts a caller may need to wire up; the pointers do not own the objects, which live under
// the canvas.
struct Window {
    GameObject* object = nullptr;
    engine::Button* ok = nullptr;
    engine::Text* text = nullptr;
};

// A speech window with the tour's words and an OK button, at `position` from the screen's centre.
Window TourWindow(GameObject* parent, std::string name, const char* key, engine::Vec2 position) {
    engine::Image* panel =
        engine::CreateImage(parent, std::move(name), "Interface", "panel", {0.5f, 0.5f}, position, {520, 220}, kCream);
    panel->type = engine::ImageType::Sliced;
    for (float& b : panel->border) b = 40;
    Window window{&panel->gameObject()};
    window.text = engine::CreateText(window.object, "Text", StringExtensions::Localize(key), 28, {0.5f, 0.5f}, {0, 30},
                                     {460, 120}, kInk);
    window.text->bestFit = true;
    engine::ButtonParts ok = engine::CreateButton(window.object, "OK", "OK", {0.5f, 0}, {0, 50}, {160, 64}, kOk);
    ok.label->SetColor(kCream);
    window.ok = ok.button;
    // The OK button is selected first, and cancelling presses it too, so a window can be answered
    // without the pointer.
    auto* scope = window.object->AddComponent<engine::FocusScope>();
    scope->firstSelected = ok.button;
    scope->order = kWindowFocusOrder;
    // A copy of the pointer, so that the handler does not refer to the local `ok` after the
    // return.
    engine::Button* press = ok.button;
    scope->onCancel.Add([press] { press->Press(); });
    window.object->SetActive(false);
    return window;
}

}  // namespace

TutorialGarage* BuildTutorialGarage(GameObject* canvasRoot) {
    // The size given here is a placeholder that Stretch replaces with the whole canvas.
    engine::Image* cover = engine::CreateImage(canvasRoot, "TutorialCover", "", "", {0.5f, 0.5f}, {}, {100, 100},
                                               {0, 0, 0, 0.6f});
    engine::RectOf(cover->gameObject()).Stretch();
    cover->gameObject().SetActive(false);
    // It comes after the cover, so what is lifted into it shows undimmed.
    GameObject* holder = engine::CreateRect(canvasRoot, "TutorialHolder");
    engine::RectOf(*holder).Stretch();

    auto* tutorial = GameObject::Create("TutorialGarage")->AddComponent<TutorialGarage>();
    tutorial->transperent = &cover->gameObject();
    tutorial->holder = holder;
    tutorial->windowFortune = TourWindow(canvasRoot, "WindowFortune", "TUTORIAL FORTUNE", {-120, 60}).object;
    const Window upgrades = TourWindow(canvasRoot, "WindowUpgrades", "TUTORIAL UPGRADES", {-340, 40});
    tutorial->windowUpgrades = upgrades.object;
    tutorial->btnCloseUpgrades = upgrades.ok;
    const Window clothes = TourWindow(canvasRoot, "WindowClosing", "TUTORIAL CLOTHES", {-340, 40});
    tutorial->windowClosing = clothes.object;
    tutorial->btnCloseClosing = clothes.ok;
    const Window fuel = TourWindow(canvasRoot, "WindowFuel", "TUTORIAL EVERY RACE", {-200, -120});
    tutorial->windowFuel = fuel.object;
    tutorial->btnCloseFuel = fuel.ok;
    tutorial->tutorialTextEveryRace = fuel.text;
    return tutorial;
}
