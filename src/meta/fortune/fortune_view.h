// The fortune wheel's screen: the counters of coins, boosters and candies, the spin button, the
// candy creature and its animations, and the prize shown once the wheel stops.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "garage/windows/i_fortune_view.h"

#include <functional>

namespace engine {
class Animation;
class Button;
class FocusScope;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Fortune;
class FreeCandy;
class TweenScale;

class FortuneView : public engine::Component, public IFortuneView {
public:
    // The clip each animation object plays; the lamp ring has two.
    static constexpr const char* kClip = "Play";
    static constexpr const char* kLampRotation = "Lamp_rotation";
    static constexpr const char* kLampWin = "Lamp_whill";
    // Past this time of the eating clip the creature is heard.
    static constexpr float kEatSoundAt = 1;
    // Steps of the coin counter.
    static constexpr int kCoinSteps = 20;
    static constexpr double kClickPause = 1;

    // Filled by the scene's builder; all below this object.
    engine::Button* spinButton = nullptr;
    TweenScale* spinPulse = nullptr;
    engine::Button* creatureButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* coinsText = nullptr;
    engine::Text* berserkText = nullptr;
    engine::Text* reviveText = nullptr;
    engine::Text* repairText = nullptr;
    engine::Text* candyText = nullptr;
    // Shown while no candy is left.
    engine::GameObject* noCandyHint = nullptr;
    // Any of them may be missing.
    engine::Animation* eatCandy = nullptr;
    engine::Animation* spinStart = nullptr;
    engine::Animation* eyesRotate = nullptr;
    engine::Animation* eyes = nullptr;
    engine::Animation* smile = nullptr;
    engine::Animation* showSector = nullptr;
    engine::Animation* winCoins = nullptr;
    engine::Animation* winBerserk = nullptr;
    engine::Animation* winRepair = nullptr;
    engine::Animation* winRevive = nullptr;
    engine::Animation* lamps = nullptr;
    // The prize won, on the win animations.
    engine::Text* winText = nullptr;
    engine::FocusScope* focus = nullptr;
    engine::Ref<Fortune> fortune;
    FreeCandy* freeCandy = nullptr;

    // Closing is allowed: false from the press of spin until the prize has been shown.
    bool hide = true;

    void Show(std::function<void()> callbackClose) override;
    // The spin button and a press on the wheel.
    void FakeSpin();
    // The creature button.
    void PlayClick();
    // Everything from the progress, and the spin button ready.
    void UpdateValues();
    // The candy count and hint after a free candy; a spin under way keeps its own state.
    void ShowCandies();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine FakeSpinning();
    engine::Routine CoinCounter();
    engine::Routine WaitForAnimations();
    void OnSpinStarted();
    void OnSpinEnded(int sector);
    void GreySpinButton();
    void ShowCount(engine::Text* text, int value);
    void SetCloseAllowed(bool allowed);
    void FocusSpinButton();

    std::function<void()> callbackClose_;
    // The spin button's own colour, shown while it can be pressed.
    engine::Color spinColor_ = engine::Color::White();
    engine::Subscription started_, ended_;
    // Real time of the last creature sound.
    double clickDt_ = -1;
    int shownCoins_ = 0;
};
