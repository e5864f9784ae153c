// The HUD's two sub-panels: the touch controls and the booster panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "race/i_gui_controlls_messenger.h"

// The booster panel as the HUD drives it: offered before the start, the revive button during the race.
class GuiBoosterPanel {
public:
    virtual ~GuiBoosterPanel() = default;
    virtual void ShowBoosters(bool show) = 0;
    virtual void ShowRevive(int revivePrice, bool show) = 0;
};

class IGUIContainer : public engine::Component {
public:
    engine::Ref<IGUIControllsMessenger> interface_Controls;
    // Lives in the HUD scene with the container; none while the race has no booster panel.
    GuiBoosterPanel* interface_Boosters = nullptr;
};
