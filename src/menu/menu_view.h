// The menu's widgets: binds them to the controller, shows what the model decides, scrolls the
// credits, counts the taps on the hidden cheat button and runs the region check.
#pragma once

#include "engine/core/component.h"
#include "menu/i_menu_view.h"
#include "services/region_check.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MenuView : public engine::Component, public IMenuView {
public:
    static constexpr const char* kObjectName = "MenuView";
    // Taps on the hidden button, with the credits open, beyond which the debug console opens.
    static constexpr int kCheatTaps = 7;
    // The credits text's local height when they open, and past which they stop.
    static constexpr float kCreditsStart = -345;
    static constexpr float kCreditsEnd = 345;
    static constexpr float kCreditsAcceleration = 0.0005f;
    // The flags' order, as the language panel shows them.
    static constexpr std::array<std::string_view, 3> kLanguages{"uk", "ru", "en"};
    // How far the credits and consent buttons stand from the middle when both are shown.
    static constexpr float kRowSpread = 140;

    // Bound in the scene.
    engine::Button* _settingsBtn = nullptr;
    engine::Button* _closeBtn = nullptr;
    engine::Button* _musicBtn = nullptr;
    engine::Button* _ghostBtn = nullptr;
    engine::Button* _soundBtn = nullptr;
    engine::Button* _creditsBtn = nullptr;
    engine::Button* _resetBtn = nullptr;
    engine::Button* _resetYesBtn = nullptr;
    engine::Button* _resetNoBtn = nullptr;
    engine::Button* _playBtn = nullptr;
    engine::Button* _playEndlessBtn = nullptr;
    engine::Button* _achBtn = nullptr;
    engine::Button* _scoresBtn = nullptr;
    engine::GameObject* _consentWindow = nullptr;
    engine::Button* _consentYesBtn = nullptr;
    engine::Button* _consentNoBtn = nullptr;
    engine::Button* _consentBtn = nullptr;
    engine::Button* _optionsBtn = nullptr;
    engine::Button* _languageBtn = nullptr;
    engine::GameObject* _languagePanel = nullptr;
    engine::Button* _languageCloseBtn = nullptr;
    std::array<engine::Button*, 3> _flagBtns{};
    std::array<engine::GameObject*, 3> _flagIcons{};
    // Element 0 shown when on, 1 when off.
    std::vector<engine::GameObject*> _musicIcons;
    std::vector<engine::GameObject*> _ghostIcons;
    std::vector<engine::GameObject*> _soundIcons;
    std::vector<engine::Animation*> _resetAnims;
    engine::GameObject* _settingsPanel = nullptr;
    engine::GameObject* _settingsContent = nullptr;
    engine::GameObject* _creditsContent = nullptr;
    engine::Text* _caption = nullptr;
    engine::GameObject* _creditsText = nullptr;
    engine::Text* _resetQuestion = nullptr;
    engine::Text* _versionLabel = nullptr;
    engine::GameObject* _loading = nullptr;
    // Every caption with its key, written again when the language changes.
    std::vector<std::pair<engine::Text*, std::string>> _localized;

    void Init(IMenuController& controller) override;
    void SetSettingsPanel(bool on) override;
    void SetMusicBtn(bool on) override;
    void SetGhostBtn(bool on) override;
    void SetSoundBtn(bool on) override;
    void SetSettingsContent(bool on) override;
    void SetCredits(bool on) override;
    void ShowResetConfirmBtns(bool again) override;
    void SetResetBtn(bool on) override;
    void ShowResetDone() override;
    void SetLanguage(std::string_view lang) override;
    void SetLanguagePanel(bool on) override;
    void SetConsentWindow(bool on) override;
    void ShowLoading() override;

    // A tap on the hidden cheat button.
    void OnCheatTap();
    // A touch on the credits: their scroll stops until they open again.
    void OnCreditsTouched() { _isCreditsClicked = true; }
    void OnEscape();

    int cheatCounter() const { return cheatCounter_; }
    bool creditsOpen() const { return _creditsOpen; }
    float creditsHeight() const;

    void OnEnable() override;
    void Update() override;

private:
    void Bind(engine::Button* button, void (IMenuController::*press)());
    void ShowFlag(std::string_view lang);
    void ShowConsentButton(bool on);
    void Focus(engine::Button* button);
    void CheckDailyBonus();

    IMenuController* controller_ = nullptr;
    std::unique_ptr<RegionCheck> regionCheck_;
    bool _creditsOpen = false;
    bool _progressReseted = false;
    bool _isCreditsClicked = false;
    float _moveDelta = 0;
    int cheatCounter_ = 0;
};
