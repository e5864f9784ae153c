// The rules of the shared dialog window: which panel shows, what its buttons do.
#pragma once

#include "engine/core/ref.h"
#include "garage/windows/i_dialog_window_controller.h"

#include <functional>

class IDialogWindowView;

class DialogWindowModel : public IDialogWindowController {
public:
    enum class DialogType { Connection = 0, Messages = 1, NoFuel = 2, AskFoeFuel = 3 };

    // Wires the view's buttons; `closeCallback` runs when the messages panel closes.
    DialogWindowModel(IDialogWindowView& view, std::function<void()> closeCallback);

    void SetPanel(DialogType type, bool show);
    void SetConnectPanel(bool isConnected);
    // Each opening brings its own callback: the messages panel runs the one of the last opening.
    void SetCloseCallback(std::function<void()> closeCallback) { _closeCallback = std::move(closeCallback); }

    void OnMessageBtnClose() override;
    void OnNoFuelBtnClose() override;
    void OnNoFuelBtnGet() override;
    void OnNoFuelBtnAsk() override;
    void OnAskBtnClose() override;
    void OnConnectBtnClose() override;

private:
    // Null once the dialog's scene has gone.
    IDialogWindowView* view() const;
    // The click every button plays, then the panel shown or hidden.
    void ClickAndSet(DialogType type, bool show);

    engine::Ref<IDialogWindowView> _view;
    std::function<void()> _closeCallback;
};
