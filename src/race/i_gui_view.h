// What the race HUD's model asks of the HUD's widgets.
#pragma once

#include "engine/core/vector.h"
#include "garage/windows/dialog_window_model.h"

#include <string_view>

class IGUIController;

class IGUIView {
public:
    virtual ~IGUIView() = default;

    // Wires the buttons to the controller.
    virtual void Init(IGUIController& controller) = 0;
    // Switches the icon (vehicle or driver) and keeps the value.
    virtual void SetHealthBar(bool car) = 0;
    // Values run from 0 to 1.
    virtual void SetHealthBar(float value, bool car) = 0;
    virtual void SetRefreshBar(float value) = 0;
    virtual void SetBerserkerBar(float value) = 0;
    virtual void SetTripleRocketsBar(float value) = 0;
    virtual void SetCurrencyText(std::string_view text) = 0;
    // Level progress, 0 to 1.
    virtual void SetPlayerProgress(float value) = 0;
    // A negative delay (real seconds) means the default of 3.
    virtual void SetResultPanel(bool enable, float timeToShow) = 0;
    virtual void SetBoosterPanel(bool enable) = 0;
    virtual void SetRevivePanel(bool enable, int price) = 0;
    virtual void SetResultPayment(int enemy, int distance, int collected, int days, float timeToShow) = 0;
    virtual void SetPausePanel(bool enable) = 0;
    virtual void SetMusicBtn(bool on) = 0;
    virtual void SetSoundBtn(bool on) = 0;
    virtual void SetResultDistanceSlider(float distance, float finish) = 0;
    virtual void SetPlayerThumb(float from, float to, float max) = 0;
    virtual void SetFriendsThumb(float maxPos) = 0;
    virtual void SetEndlessProgress(int currentScore, int bestScore) = 0;
    virtual void SetPauseBtnDisable() = 0;
    virtual void ShowDialogWindow(DialogWindowModel::DialogType type) = 0;
    virtual void ShowGetCoinsAndFuelWindow(bool isShowCurrency) = 0;
    virtual void ShowBestResult() = 0;
    // The best-distance marker on the level progress.
    virtual void SetBestThumb(float pos, float maxPos) = 0;
    virtual void SetEndlessResult(int best) = 0;
    // Pick-up icons flying from a world position to their slots.
    virtual void SetCandy(engine::Vec2 position) = 0;
    virtual void SetBerserk(engine::Vec2 position) = 0;
    virtual void SetRefresh(engine::Vec2 position) = 0;
    virtual void SetRockets(engine::Vec2 position) = 0;
};
