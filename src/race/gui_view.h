// The race HUD's widgets: bars, coins, level progress or endless score, pick-up icons, the pause
// panel and the result window with its counting. Every button is wired to the controller.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "garage/windows/window_openers.h"
#include "race/i_gui_view.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Button;
class Canvas;
class FocusScope;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class GuiFlyIcon;
class IGUIContainer;

class GUIView : public engine::Component, public IGUIView {
public:
    static constexpr const char* kObjectName = "GUICanvas";
    static constexpr const char* kInterfaceClip = "HideGameInterface";
    static constexpr const char* kBarClip = "BerserkerBar";
    static constexpr float kDefaultDelay = 3;

    struct SwitchButton {
        engine::Button* button = nullptr;
        engine::GameObject* icons[2] = {nullptr, nullptr};  // on, off
    };

    // Filled by the HUD scene's builder; all children of this object.
    engine::Canvas* guiCanvas = nullptr;
    engine::Animation* interfaceAnim = nullptr;
    IGUIContainer* container = nullptr;

    engine::Slider* healthSlider = nullptr;
    // The boss's strength, under the progress bar while an encounter lasts.
    engine::Slider* bossSlider = nullptr;
    engine::GameObject* healthIcons[2] = {nullptr, nullptr};  // vehicle, driver
    engine::Slider* refreshSlider = nullptr;
    engine::Slider* berserkerSlider = nullptr;
    engine::Slider* rocketsSlider = nullptr;
    engine::Animation* berserkerAnim = nullptr;
    engine::Animation* rocketsAnim = nullptr;
    engine::Text* currencyText = nullptr;
    engine::Slider* playerSlider = nullptr;
    engine::GameObject* bestPositionTransform = nullptr;
    engine::GameObject* gameProgressPanel = nullptr;
    engine::GameObject* endlessProgressPanel = nullptr;
    engine::Text* currentScoreText = nullptr;
    engine::Text* bestScoreText = nullptr;
    engine::Button* pauseBtnOff = nullptr;
    engine::Button* goBtn = nullptr;
    // Keeps keys and the pad on GO and the boosters while the booster panel is up.
    engine::FocusScope* boosterScope = nullptr;

    GuiFlyIcon* CandyIco = nullptr;
    GuiFlyIcon* BerserkIco = nullptr;
    GuiFlyIcon* RefreshIco = nullptr;
    GuiFlyIcon* RocketsIco = nullptr;
    engine::GameObject* CandyBar = nullptr;
    engine::Text* CandyText = nullptr;
    int CandyNum = 0;

    engine::GameObject* pausePanel = nullptr;
    engine::Text* planText = nullptr;
    engine::Text* pauseFuelText = nullptr;
    engine::GameObject* infinityIcon = nullptr;
    SwitchButton music, sound;
    engine::Button* homeBtn = nullptr;
    engine::Button* resumeBtn = nullptr;
    engine::Button* restartBtn = nullptr;
    engine::Button* fuelBtn = nullptr;
    engine::Button* settingsBtn = nullptr;

    engine::GameObject* resultPanel = nullptr;
    engine::Text* resultCaption = nullptr;
    engine::Text* enemyPaymentText = nullptr;
    engine::Text* distancePaymentText = nullptr;
    engine::Text* collectedPaymentText = nullptr;
    engine::Text* allPaymentText = nullptr;
    engine::Slider* distanceSlider = nullptr;
    engine::GameObject* playerAvatar = nullptr;
    engine::GameObject* endlessBest = nullptr;
    engine::GameObject* bestResultAnim = nullptr;
    engine::Button* endhimeBtn = nullptr;
    std::vector<engine::Animation*> panelsAnimList;

    // Height of the avatar above the result's distance slider.
    float thumbPosY = 72;
    float resultSliderPos = 0;
    std::optional<float> maxPosition;
    bool refreshDisactived = false;
    bool isBerserkerActive = false;
    bool isRocketsActive = false;

    // Once the result window is up, with this HUD (the rate-us prompt asks through its dialog window).
    static inline std::function<void(GUIView&)> onResultShown = [](GUIView&) {};
    DialogOpener& dialogWindow() { return dialogWindow_; }
    // Raised when the result window has counted the last coin.
    engine::Event<> OnCountingEnded;

    void Init(IGUIController& controller) override;
    void SetHealthBar(bool car) override;
    void SetHealthBar(float value, bool car) override;
    // Below 0 hides the bar.
    void SetBossBar(float fraction);
    void SetRefreshBar(float value) override;
    void SetBerserkerBar(float value) override;
    void SetTripleRocketsBar(float value) override;
    void SetCurrencyText(std::string_view text) override;
    void SetPlayerProgress(float value) override;
    void SetResultPanel(bool enable, float timeToShow) override;
    void SetBoosterPanel(bool enable) override;
    // The booster panel's GO, as its button presses it.
    void PressGo();
    void SetRevivePanel(bool enable, int price) override;
    void SetResultPayment(int enemy, int distance, int collected, int days, float timeToShow) override;
    void SetPausePanel(bool enable) override;
    void SetMusicBtn(bool on) override;
    void SetSoundBtn(bool on) override;
    void SetResultDistanceSlider(float distance, float finish) override;
    void SetPlayerThumb(float from, float to, float max) override;
    void SetFriendsThumb(float maxPos) override { maxPosition = maxPos; }
    void SetEndlessProgress(int currentScore, int bestScore) override;
    void SetPauseBtnDisable() override;
    void ShowDialogWindow(DialogWindowModel::DialogType type) override;
    void ShowGetCoinsAndFuelWindow(bool isShowCurrency) override;
    void ShowBestResult() override;
    void SetBestThumb(float pos, float maxPos) override;
    void SetEndlessResult(int best) override;
    void SetCandy(engine::Vec2 position) override;
    void SetBerserk(engine::Vec2 position) override;
    void SetRefresh(engine::Vec2 position) override;
    void SetRockets(engine::Vec2 position) override;

    void Update() override;
    // The coins-and-fuel window or a dialog panel is up.
    // A window over the HUD (coins and fuel, a dialog, the settings) that keeps the race's keys.
    bool HasWindowOnTop() const;
    // The back key on the booster panel: the race pauses, as it would once started.
    void OnBoosterPanelBack();

private:
    engine::Routine Counter(engine::Text* text, int current, int need);
    engine::Routine PaymentCount(int enemy, int distance, int collected, float timeToShow);
    engine::Routine ShowResultPanel(float timeToShow);
    engine::Routine RunDistanceSlider(float target);
    void PlayBar(engine::Animation* anim, bool& active, float value);
    void FlyIcon(GuiFlyIcon* icon, engine::Vec2 world);
    void PlaceOnSlider(engine::GameObject* marker, engine::Slider* slider, float fraction, std::optional<float> y);

    IGUIController* controller_ = nullptr;
    // Loaded on top of the HUD the first time they are needed.
    DialogOpener dialogWindow_;
    CoinsAndFuelOpener coinsAndFuel_;
    bool boosterPanelShown_ = false;
    int shownFuel_ = -1;
};
