// What the dialog window's model asks of its panels. A component, so that the model can tell when
// the dialog's scene has gone.
#pragma once

#include "engine/core/component.h"
#include "garage/windows/dialog_window_model.h"

class IDialogWindowController;

class IDialogWindowView : public engine::Component {
public:
    // Wires the buttons to the controller.
    virtual void Init(IDialogWindowController& controller) = 0;
    virtual void SetPanel(DialogWindowModel::DialogType type, bool show) = 0;
    // Opens the coins-and-fuel window on top (loaded the first time) on its fuel side.
    virtual void ShowFuelPanel() = 0;
    virtual void SetConnectPanel(bool isConnected) = 0;
    virtual void SetQuestion(const DialogWindowModel::Question& question) = 0;
};
