// The rules of the shared dialog window: which panel shows, what its buttons do.
#pragma once

#include "engine/core/ref.h"

#include <functional>

class IDialogWindowView;

class DialogWindowModel {
public:
    enum class DialogType { Connection = 0, Messages = 1, NoFuel = 2, AskFoeFuel = 3 };

    // Wires the view's buttons; `closeCallback` runs when the messages panel closes.
    DialogWindowModel(IDialogWindowView& view, std::function<void()> closeCallback);

    void SetPanel(DialogType type, bool show);
    void SetConnectPanel(bool isConnected);
};
