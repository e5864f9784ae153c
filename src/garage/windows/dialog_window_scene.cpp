// Layout on the 1280x720 reference screen: each panel a 680x380 window in the middle over a dim
// that takes every press; the two friends' lists get larger windows, and the ask-friends one opens
// over the no-fuel panel, large enough to cover its close button.
#include "garage/windows/dialog_window_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/dialog_window_view.h"
#include "garage/windows/window_widgets.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using Type = DialogWindowModel::DialogType;
using namespace window_widgets;

// Above the race HUD (10), below the coins-and-fuel window (30) its no-fuel panel opens.
constexpr int kSortingOrder = 20;
constexpr int kFocusOrder = 20;
constexpr Vec2 kPanel{680, 380};
constexpr Vec2 kListPanel{820, 540};
// The friends' lists leave this corner of their bottom row to the panel's close button.
constexpr Vec2 kListClose{250, -kListPanel.y / 2 + 76};

std::string Text(const char* key) { return StringExtensions::Localize(key); }

// A panel with a title and a sentence; returns the panel (its holder is the parent).
GameObject* Panel(DialogWindowView& view, GameObject* root, std::string name, const char* title, const char* text,
                  Type type, Vec2 size = kPanel) {
    GameObject* panel = ModalPanel(root, std::move(name), size);
    // Clear of a close button in the corner.
    Label(panel, "Title", Text(title), 42, {0, size.y / 2 - 64}, {size.x - 180, 60});
    if (text) Paragraph(panel, "Text", Text(text), 30, {0, 20}, {600, 120});
    view.focus[static_cast<std::size_t>(type)] = Focus(panel->parent(), nullptr, kFocusOrder + static_cast<int>(type));
    return panel;
}

engine::Button* OkButton(GameObject* panel, std::string name) {
    return TextButton(panel, std::move(name), Text("OK"), 38, {0, -118}, {220, 84}, kGo);
}

void BuildConnection(DialogWindowView& view, GameObject* root) {
    GameObject* panel = Panel(view, root, "PanelConnection", "GAME SERVICE", nullptr, Type::Connection);
    view._panelConnection = panel->parent();
    const char* texts[] = {"No connection to the game service. Try again later.", "You are connected to the game service."};
    for (std::size_t i = 0; i < view._connectContent.size(); ++i) {
        GameObject* content = engine::CreateRect(panel, "Content" + std::to_string(i), kCentre, {0, 20}, {600, 120});
        Paragraph(content, "Text", Text(texts[i]), 30, {}, {600, 120});
        view._connectContent[i] = content;
    }
    view._connectContent[1]->SetActive(false);
    view._pConnectBtnClose = OkButton(panel, "ConnectBtnClose");
}

// A friends' list fills the panel when the game has it; the list finds the panel's close button.
engine::Button* ListCloseButton(GameObject* panel, std::string name, const char* list) {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    if (templates.Has(list)) templates.Instantiate(list, panel);
    return TextButton(panel, std::move(name), Text("CLOSE"), 28, kListClose, {230, 80}, kPaper);
}

void BuildMessages(DialogWindowView& view, GameObject* root) {
    GameObject* panel = Panel(view, root, "PanelMessage", "MESSAGES", nullptr, Type::Messages, kListPanel);
    view._panelMessage = panel->parent();
    view._pMessageBtnClose = ListCloseButton(panel, "MessageBtnClose", DialogWindowView::kMessagesList);
}

void BuildNoFuel(DialogWindowView& view, GameObject* root) {
    GameObject* panel = Panel(view, root, "PanelNoFuel", "NOT ENOUGH FUEL", nullptr, Type::NoFuel);
    view._panelNoFuel = panel->parent();
    Picture(panel, "Icon", "icon_fuel", {-230, 28}, {110, 110});
    engine::Text* text = Paragraph(panel, "Text", Text("Fill up the tank to race on."), 30, {60, 28}, {440, 120});
    text->alignment = engine::TextAnchor::MiddleLeft;
    view._pNoFuelBtnGetFuel = TextButton(panel, "NoFuelBtnGetFuel", Text("GET FUEL"), 30, {-150, -118}, {290, 84}, kGo);
    view._pNoFuelBtnAsk = TextButton(panel, "NoFuelBtnAsk", Text("ASK FRIENDS"), 30, {150, -118}, {290, 84}, kPaper);
    view._pNoFuelBtnClose = CloseButton(panel, kPanel);
}

void BuildAskForFuel(DialogWindowView& view, GameObject* root) {
    GameObject* panel = Panel(view, root, "PanelAskForFuel", "ASK FRIENDS", nullptr, Type::AskFoeFuel, kListPanel);
    view._panelAskForFuel = panel->parent();
    view._pAskBtnClose = ListCloseButton(panel, "AskBtnClose", DialogWindowView::kAskList);
}

// Over every other panel: a question may come while one is up.
void BuildQuestion(DialogWindowView& view, GameObject* root) {
    GameObject* panel = ModalPanel(root, "PanelQuestion", kPanel);
    view._panelQuestion = panel->parent();
    view.focus[static_cast<std::size_t>(Type::Question)] =
        Focus(panel->parent(), nullptr, kFocusOrder + static_cast<int>(Type::Question));
    view._pQuestionText = Paragraph(panel, "Text", "", 38, {0, 50}, {600, 160});
    view._pQuestionBtnYes = TextButton(panel, "QuestionBtnYes", Text("YES"), 38, {-150, -118}, {260, 84}, kGo);
    view._pQuestionBtnNo = TextButton(panel, "QuestionBtnNo", Text("NO"), 38, {150, -118}, {260, 84}, kPaper);
}

}  // namespace

void BuildDialogCanvas(engine::Scene&) {
    engine::Canvas* canvas = engine::CreateCanvas(DialogWindowView::kObjectName, {1280, 720}, kSortingOrder);
    GameObject* root = &canvas->gameObject();
    auto* view = root->AddComponent<DialogWindowView>();
    // In this order, so that asking friends draws over the no-fuel panel.
    BuildConnection(*view, root);
    BuildMessages(*view, root);
    BuildNoFuel(*view, root);
    BuildAskForFuel(*view, root);
    BuildQuestion(*view, root);
    view->focus[static_cast<std::size_t>(Type::Connection)]->firstSelected = view->_pConnectBtnClose;
    view->focus[static_cast<std::size_t>(Type::Messages)]->firstSelected = view->_pMessageBtnClose;
    view->focus[static_cast<std::size_t>(Type::NoFuel)]->firstSelected = view->_pNoFuelBtnGetFuel;
    view->focus[static_cast<std::size_t>(Type::AskFoeFuel)]->firstSelected = view->_pAskBtnClose;
    view->focus[static_cast<std::size_t>(Type::Question)]->firstSelected = view->_pQuestionBtnYes;
}
