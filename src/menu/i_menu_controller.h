// What the menu's view forwards: one call per button.
#pragma once

#include <string_view>

class IMenuController {
public:
    virtual ~IMenuController() = default;

    virtual void OnSettingsClick() = 0;
    virtual void OnMusicClick() = 0;
    virtual void OnGhostClick() = 0;
    virtual void OnSoundClick() = 0;
    virtual void OnCreditsClick() = 0;
    virtual void OnResetClick() = 0;
    virtual void OnResetYesClick() = 0;
    virtual void OnResetNoClick() = 0;
    virtual void OnCloseClick() = 0;
    virtual void OnPlayClick() = 0;
    virtual void OnPlayEndlessClick() = 0;
    virtual void OnAchClick() = 0;
    virtual void OnScoreClick() = 0;
    // A flag of the language panel: "uk", "ru" or "en".
    virtual void OnLanguageClick(std::string_view lang) = 0;
    virtual void OnConsentAnswer(bool yes) = 0;
    // Escape: the open panel walks back; false when nothing was open.
    virtual bool OnEscape() = 0;
};
