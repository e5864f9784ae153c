/*
 * Switches the dialog window's panels and texts, and passes button presses and cancels on to the
 * controller. The scene's builder must fill the panel, button and text pointers before Init, as
 * most are used without a check. After Init, input goes out through `controller_` and the results
 * come back as calls such as SetPanel and SetQuestion.
 */
#include "garage/windows/dialog_window_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/text.h"
#include "garage/windows/i_dialog_window_controller.h"

using Type = DialogWindowModel::DialogType;

void DialogWindowView::Init(IDialogWindowController& controller) {
    // Init adds handlers and nothing here removes them, so it is meant to run once for a view.
    controller_ = &controller;
    using Press = void (IDialogWindowController::*)();
    struct Wiring {
        engine::Button* button;
        Press press;
    };
    const Wiring wiring[] = {
        {_pMessageBtnClose, &IDialogWindowController::OnMessageBtnClose},
        {_pNoFuelBtnClose, &IDialogWindowController::OnNoFuelBtnClose},
        {_pNoFuelBtnGetFuel, &IDialogWindowController::OnNoFuelBtnGet},
        {_pNoFuelBtnAsk, &IDialogWindowController::OnNoFuelBtnAsk},
        {_pAskBtnClose, &IDialogWindowController::OnAskBtnClose},
        {_pConnectBtnClose, &IDialogWindowController::OnConnectBtnClose},
        {_pQuestionBtnYes, &IDialogWindowController::OnQuestionBtnYes},
        {_pQuestionBtnNo, &IDialogWindowController::OnQuestionBtnNo},
    };
    // `press` is copied into the handler because `wiring` ends with Init; `controller_` is read at
    // the time of the press.
    for (const Wiring& w : wiring) w.button->onClick.Add([this, press = w.press] { (controller_->*press)(); });
    // Escape closes the panel on top, as its close button would; a question it answers no.
    const Press cancels[] = {&IDialogWindowController::OnConnectBtnClose, &IDialogWindowController::OnMessageBtnClose,
                             &IDialogWindowController::OnNoFuelBtnClose, &IDialogWindowController::OnAskBtnClose,
                             &IDialogWindowController::OnQuestionBtnNo};
    // `cancels` and `focus` both follow the order of DialogType: index 2 is NoFuel, so a cancel
    // there runs OnNoFuelBtnClose. A new type needs an entry in both.
    for (std::size_t i = 0; i < focus.size(); ++i)
        if (focus[i]) focus[i]->onCancel.Add([this, press = cancels[i]] { (controller_->*press)(); });
}

engine::GameObject* DialogWindowView::Panel(Type type) const {
    switch (type) {
        case Type::Connection: return _panelConnection;
        case Type::Messages: return _panelMessage;
        case Type::NoFuel: return _panelNoFuel;
        case Type::AskFoeFuel: return _panelAskForFuel;
        case Type::Question: return _panelQuestion;
    }
    return nullptr;
}

void DialogWindowView::SetPanel(Type type, bool show) {
    if (engine::GameObject* panel = Panel(type)) panel->SetActive(show);
}

// The coins-and-fuel window is not one of the five panels, so its opener is asked as well: with
// all five hidden the result is still true while that window is open.
bool DialogWindowView::IsShowing() const {
    for (const engine::GameObject* panel : {_panelConnection, _panelMessage, _panelNoFuel, _panelAskForFuel, _panelQuestion})
        if (panel->activeSelf()) return true;
    return _getCoinsAndFuel.isOpen();
}

void DialogWindowView::ShowFuelPanel() { _getCoinsAndFuel.Open(*this, false); }

void DialogWindowView::SetConnectPanel(bool isConnected) {
    // Both are set on every call, so one message replaces the other. The panel itself is shown
    // separately, through SetPanel.
    _connectContent[0]->SetActive(!isConnected);
    _connectContent[1]->SetActive(isConnected);
}

void DialogWindowView::SetQuestion(const DialogWindowModel::Question& question) {
    _pQuestionText->SetText(question.text);
    // Ask calls this before it shows the panel, so the search has to find captions under a hidden
    // parent.
    _pQuestionBtnYes->gameObject().GetComponentInChildren<engine::Text>(true)->SetText(question.yes);
    _pQuestionBtnNo->gameObject().GetComponentInChildren<engine::Text>(true)->SetText(question.no);
}
