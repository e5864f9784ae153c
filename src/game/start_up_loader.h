// The start-up scene's conductor: records the version, switches infinite fuel on, keeps the screen
// awake, shows the logo objects once the consent step is done and starts the services.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class StartUpLoader : public engine::Component {
public:
    std::string Version;
    engine::GameObject* GDPR_Window = nullptr;
    engine::Button* GDPR_Yes = nullptr;
    engine::Button* GDPR_No = nullptr;
    std::vector<engine::GameObject*> Objs;
    bool _pressed = false;

    static void ShowMenu();
    // Runs once per launch; a second call does nothing.
    void OnStart_Funcs();
    // Straight on: the services start now if they have not yet, and the menu loads.
    void Skip();
    void YesGDPR();
    void NoGDPR();
    void GDPR_Close();

    void Start() override;

private:
    engine::Routine WaitForConsent();

    engine::RoutineId waiting_;
    bool servicesStarted_ = false;
};
