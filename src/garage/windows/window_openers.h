// The two windows other screens open on top of themselves (the garage, the race HUD, the dialog
// window): the window's scene is loaded the first time, its model is made one frame later on the
// scene's view and kept while the window lives.
#pragma once

#include "garage/windows/dialog_window_model.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Component;
}

class GetCoinsAndFuelModel;

class CoinsAndFuelOpener {
public:
    // `host` runs the one-frame wait. With `isShowCurrency` the window opens on its coins side.
    void Open(engine::Component& host, bool isShowCurrency);
    GetCoinsAndFuelModel* model() const;
};

class DialogOpener {
public:
    // `closeCallback` runs when the messages panel closes; `connected` also sets the connection
    // panel's content.
    void Open(engine::Component& host, DialogWindowModel::DialogType type, std::function<void()> closeCallback = {},
              std::optional<bool> connected = std::nullopt);
    DialogWindowModel* model() const;
};
