// The race HUD's reactions to its buttons: start, pause and resume, the music and sound switches,
// home, restart and fuel; and the display requests it passes on to the view.
#pragma once

#include "engine/core/ref.h"
#include "progress/progress.h"
#include "race/i_gui_controller.h"

#include <functional>

namespace engine {
class GameObject;
}

class IGUIView;

class GUIModel : public IGUIController {
public:
    GUIModel(IGUIView& view, Progress::Settings& settings, engine::GameObject* playerPos, float finishPosition,
             Progress::Game& game);

    IGUIView& view;
    // Last shown total of the race's coins.
    int currency = 0;
    Progress::Settings& settings;
    Progress::Game& pGame;
    float finishPosition;
    engine::Ref<engine::GameObject> playerPos;
    // Applies the boosters chosen before the start; nothing without a vehicle.
    std::function<void()> checkBoosters = [] {};

    void OnGoClick() override;
    void OnPauseClick() override;
    void OnMusicClick() override;
    void OnSoundClick() override;
    void OnHomeClick() override;
    void OnRestartClick() override;
    void OnResumeClick() override;
    void OnFuelClick() override;
    void OnShareClick() override {}
    void ShowInterstitialAd() override;

    void SetCurrency(int total);
    // The result window for a finished race.
    void SetGameResultWindow(int enemy, int distance, int collected, bool isEndless, float timeToShow,
                             float reachedDistance);

private:
    // The pause panel's home leaves at once and again by the advert's way: the race is left once.
    bool leaving_ = false;
};
