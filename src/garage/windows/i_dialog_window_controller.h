// What the dialog window's buttons ask of its model; each is wired to the button of its name.
#pragma once

class IDialogWindowController {
public:
    virtual ~IDialogWindowController() = default;

    virtual void OnMessageBtnClose() = 0;
    virtual void OnNoFuelBtnClose() = 0;
    virtual void OnNoFuelBtnGet() = 0;
    virtual void OnNoFuelBtnAsk() = 0;
    virtual void OnAskBtnClose() = 0;
    virtual void OnConnectBtnClose() = 0;
    virtual void OnQuestionBtnYes() = 0;
    virtual void OnQuestionBtnNo() = 0;
};
