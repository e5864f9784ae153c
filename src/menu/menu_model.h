// The menu's logic: what each button does to the progress and which screen comes next; it shows
// its results through the view.
#pragma once

#include "engine/core/clock.h"
#include "menu/i_menu_controller.h"
#include "progress/progress.h"

#include <functional>

class IMenuView;

class MenuModel : public IMenuController {
public:
    using SettingsCallback = std::function<void(Progress::Settings&)>;

    // Puts the stored music and sound switches into effect and initialises the view.
    MenuModel(IMenuView& view, Progress::Settings& settings, SettingsCallback callBack);

    // A whole day (86,400 s) or more since the last take of the daily bonus; a clock set back
    // before the take offers nothing.
    static bool IsDailyBonusDue(engine::DateTime now, engine::DateTime takeDate);

    void OnSettingsClick() override;
    void OnMusicClick() override;
    void OnGhostClick() override;
    void OnSoundClick() override;
    void OnCreditsClick() override;
    void OnResetClick() override;
    void OnResetYesClick() override;
    void OnResetNoClick() override;
    void OnCloseClick() override;
    void OnPlayClick() override;
    void OnPlayEndlessClick() override;
    void OnAchClick() override;
    void OnScoreClick() override;
    void OnLanguageClick(std::string_view lang) override;
    void OnConsentAnswer(bool yes) override;
    bool OnEscape() override;

    bool isSettingsOpened() const { return _isSettingsOpened; }
    bool isCreditsOpened() const { return _isCreditsOpened; }

private:
    enum class ResetQuestion { None, First, Second };

    void ResetGame();

    IMenuView& _view;
    Progress::Settings& _settings;
    SettingsCallback _callBack;
    bool _isCreditsOpened = false;
    bool _isSettingsOpened = false;
    ResetQuestion _resetQuestion = ResetQuestion::None;
};
