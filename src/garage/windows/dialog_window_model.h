// The rules of the shared dialog window: which panel shows, what its buttons do.
#pragma once

#include "engine/core/ref.h"
#include "garage/windows/i_dialog_window_controller.h"

#include <functional>
#include <string>

class IDialogWindowView;

class DialogWindowModel : public IDialogWindowController {
public:
    enum class DialogType { Connection = 0, Messages = 1, NoFuel = 2, AskFoeFuel = 3, Question = 4 };

    // A yes/no question; the answer's callback runs once the panel has gone, so it may ask again.
    struct Question {
        std::string text;
        std::string yes;
        std::string no;
        std::function<void()> onYes;
        std::function<void()> onNo;
    };

    // Wires the view's buttons; `closeCallback` runs when the messages panel closes.
    DialogWindowModel(IDialogWindowView& view, std::function<void()> closeCallback);

    void SetPanel(DialogType type, bool show);
    void SetConnectPanel(bool isConnected);
    void Ask(Question question);
    // Each opening brings its own callback: the messages panel runs the one of the last opening.
    void SetCloseCallback(std::function<void()> closeCallback) { _closeCallback = std::move(closeCallback); }

    void OnMessageBtnClose() override;
    void OnNoFuelBtnClose() override;
    void OnNoFuelBtnGet() override;
    void OnNoFuelBtnAsk() override;
    void OnAskBtnClose() override;
    void OnConnectBtnClose() override;
    void OnQuestionBtnYes() override;
    void OnQuestionBtnNo() override;

private:
    // Null once the dialog's scene has gone.
    IDialogWindowView* view() const;
    // The click every button plays, then the panel shown or hidden.
    void ClickAndSet(DialogType type, bool show);
    void Answer(std::function<void()> Question::*answer);

    engine::Ref<IDialogWindowView> _view;
    std::function<void()> _closeCallback;
    Question _question;
};
