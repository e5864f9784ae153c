// The game's cheat panel: the debug panel's custom action opens its main window "Some game
// cheats" (two buttons per line), whose buttons change the progress, the running race and the
// services, or open smaller windows of their own.
#pragma once

#include "devtools/button_info.h"
#include "engine/core/component.h"

#include <vector>

class ModalWindow;

class DustrunCheats : public engine::Component {
public:
    static constexpr const char* kObjectName = "_cheats";

    // Makes the cheat object on first use and shows its main window.
    static void CreateCheats();
    static DustrunCheats* instance();

    int mainWindow() const { return mainWindow_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void BuildWindows(ModalWindow& modal);
    // A window of its own, opened by a button of the main window.
    int SubWindow(ModalWindow& modal, const char* title, std::vector<ButtonInfo> buttons);

    int mainWindow_ = 0;
    // Every window made here, removed with the cheat object.
    std::vector<int> windows_;
};
