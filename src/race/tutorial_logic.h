// The first race's jump-and-fire lesson: lives on a persistent object while the lesson is
// pending, listens to the HUD's jump and fire buttons and dismisses each hint on its first press.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class IGUIControllsMessenger;

class TutorialLogic : public engine::Component {
public:
    static constexpr const char* kObjectName = "_tutorial";

    // The pending lesson, or null.
    static TutorialLogic* instance();

    // The HUD's controls, found on first use.
    engine::Ref<IGUIControllsMessenger> p_guiMessanger;

    // Makes the persistent lesson object while the race lesson has not been shown; tells whether it exists.
    static bool InitTutorial();
    // After a progress reset the lesson is pending again.
    static void Reset();
    // The comics' play button: straight into the lesson race when it is pending.
    static bool OnMenuPlayClick();
    // The HUD's hints are up: listen to the two buttons.
    static void OnGameTutorialStarted();

    void OnJumpClicked();
    void OnShootClicked();

    void OnEnable() override;
    void OnDisable() override;

private:
    IGUIControllsMessenger* Messenger();
    void Unsubscribe();

    engine::Subscription jump_, shoot_;
};
