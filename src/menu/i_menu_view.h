// What the menu's model asks of its view.
#pragma once

#include <string_view>

class IMenuController;

class IMenuView {
public:
    virtual ~IMenuView() = default;

    virtual void Init(IMenuController& controller) = 0;
    virtual void SetSettingsPanel(bool on) = 0;
    virtual void SetMusicBtn(bool on) = 0;
    // The best endless run's ghost car shown or not.
    virtual void SetGhostBtn(bool on) = 0;
    virtual void SetSoundBtn(bool on) = 0;
    virtual void SetSettingsContent(bool on) = 0;
    virtual void SetCredits(bool on) = 0;
    // The first question of the reset, or with `again` the second one.
    virtual void ShowResetConfirmBtns(bool again) = 0;
    // The plain reset button back, the question gone.
    virtual void SetResetBtn(bool on) = 0;
    // The reset button done: tinted, not pressable, "CLEARED".
    virtual void ShowResetDone() = 0;
    virtual void SetLanguage(std::string_view lang) = 0;
    virtual void SetLanguagePanel(bool on) = 0;
    virtual void SetConsentWindow(bool on) = 0;
    // Play was pressed: the button gives way to the loading caption.
    virtual void ShowLoading() = 0;
};
