/*
 * Turns presses in the dialog window into panel changes on the view, each after a click sound. The
 * view is looked up again on every call after construction, so a press or request that comes once
 * it has gone changes no panel. A question lives here while it is up: Ask stores its callbacks,
 * and Answer takes the chosen one out and clears the rest before running it.
 */
#include "garage/windows/dialog_window_model.h"

#include "audio/audio.h"
#include "garage/windows/i_dialog_window_view.h"

DialogWindowModel::DialogWindowModel(IDialogWindowView& view, std::function<void()> closeCallback)
    : _view(&view), _closeCallback(std::move(closeCallback)) {
    // The view keeps a plain pointer to this object for its button handlers, so the model has to
    // live as long as presses can arrive.
    view.Init(*this);
}

IDialogWindowView* DialogWindowModel::view() const { return _view.Get(); }

void DialogWindowModel::SetPanel(DialogType type, bool show) {
    if (IDialogWindowView* shown = view()) shown->SetPanel(type, show);
}

void DialogWindowModel::SetConnectPanel(bool isConnected) {
    if (IDialogWindowView* shown = view()) shown->SetConnectPanel(isConnected);
}

void DialogWindowModel::OnMessageBtnClose() {
    Audio::PlayAction(Audio::Action::OnClick);
    // The opener's refresh sees the messages as they are before the panel goes.
    if (std::function<void()> close = _closeCallback) close();
    SetPanel(DialogType::Messages, false);
}

void DialogWindowModel::ClickAndSet(DialogType type, bool show) {
    Audio::PlayAction(Audio::Action::OnClick);
    SetPanel(type, show);
}

void DialogWindowModel::OnNoFuelBtnClose() { ClickAndSet(DialogType::NoFuel, false); }

void DialogWindowModel::OnNoFuelBtnGet() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (IDialogWindowView* shown = view()) shown->ShowFuelPanel();
}

void DialogWindowModel::OnNoFuelBtnAsk() { ClickAndSet(DialogType::AskFoeFuel, true); }

void DialogWindowModel::OnAskBtnClose() { ClickAndSet(DialogType::AskFoeFuel, false); }

void DialogWindowModel::OnConnectBtnClose() { ClickAndSet(DialogType::Connection, false); }

void DialogWindowModel::Ask(Question question) {
    // A question asked while another is up replaces it, and the earlier one's callbacks are
    // dropped without running.
    _question = std::move(question);
    if (IDialogWindowView* shown = view()) shown->SetQuestion(_question);
    SetPanel(DialogType::Question, true);
}

void DialogWindowModel::Answer(std::function<void()> Question::*answer) {
    ClickAndSet(DialogType::Question, false);
    // Taken out first: the answer may ask the next question.
    std::function<void()> run = std::move(_question.*answer);
    // Clearing also drops the callback that was not chosen, and it comes before `run`, or it would
    // wipe a question that `run` asks.
    _question = {};
    if (run) run();
}

void DialogWindowModel::OnQuestionBtnYes() { Answer(&Question::onYes); }

void DialogWindowModel::OnQuestionBtnNo() { Answer(&Question::onNo); }
