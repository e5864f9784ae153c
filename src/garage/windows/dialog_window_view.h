// The shared dialog window's five panels: no connection to the game service, friends' messages,
// no fuel (with the way to the coins-and-fuel window), asking friends for fuel, and a yes/no question.
#pragma once

#include "garage/windows/i_dialog_window_view.h"
#include "garage/windows/window_openers.h"

#include <array>

namespace engine {
class Button;
class FocusScope;
class GameObject;
class Text;
}  // namespace engine

class DialogWindowView : public IDialogWindowView {
public:
    static constexpr const char* kObjectName = "DialogCanvas";
    // Templates of the friends' lists that fill the messages and ask-for-fuel panels, registered
    // by the game with the friends' panels.
    static constexpr const char* kMessagesList = "MessagesScroll";
    static constexpr const char* kAskList = "AskFriendsScroll";

    // Filled by the scene's builder; each panel is a modal holder, hidden at first.
    engine::GameObject* _panelConnection = nullptr;
    engine::GameObject* _panelMessage = nullptr;
    engine::GameObject* _panelNoFuel = nullptr;
    engine::GameObject* _panelAskForFuel = nullptr;
    engine::GameObject* _panelQuestion = nullptr;
    // [0] shown when not connected, [1] when connected.
    std::array<engine::GameObject*, 2> _connectContent{};
    engine::Button* _pMessageBtnClose = nullptr;
    engine::Button* _pNoFuelBtnClose = nullptr;
    engine::Button* _pNoFuelBtnGetFuel = nullptr;
    engine::Button* _pNoFuelBtnAsk = nullptr;
    engine::Button* _pAskBtnClose = nullptr;
    engine::Button* _pConnectBtnClose = nullptr;
    engine::Text* _pQuestionText = nullptr;
    engine::Button* _pQuestionBtnYes = nullptr;
    engine::Button* _pQuestionBtnNo = nullptr;
    // In the order of the dialog types.
    std::array<engine::FocusScope*, 5> focus{};

    void Init(IDialogWindowController& controller) override;
    void SetPanel(DialogWindowModel::DialogType type, bool show) override;
    void ShowFuelPanel() override;
    void SetConnectPanel(bool isConnected) override;
    void SetQuestion(const DialogWindowModel::Question& question) override;

    CoinsAndFuelOpener& coinsAndFuel() { return _getCoinsAndFuel; }
    // A panel, or the coins-and-fuel window opened from one, is up.
    bool IsShowing() const;

private:
    engine::GameObject* Panel(DialogWindowModel::DialogType type) const;

    IDialogWindowController* controller_ = nullptr;
    CoinsAndFuelOpener _getCoinsAndFuel;
};
