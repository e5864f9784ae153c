// Builds the menu's model on its view when the menu scene starts: the menu state and its music,
// the race lesson made ready, and once per run the sign-in to the game service half a second later
// and a log line when the menu's first frame is on screen (start-up is measured by it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <memory>

class MenuModel;
class MenuView;

class MenuInitializator : public engine::Component {
public:
    static constexpr float kGameServiceDelay = 0.5f;
    static constexpr const char* kFirstFrameLine = "Main menu on screen";

    MenuView* view = nullptr;

    MenuInitializator();
    ~MenuInitializator() override;

    MenuModel* model() const { return model_.get(); }
    // Whether this run has tried to sign in to the game service.
    static bool gameServiceInitDone();

    void Start() override;

private:
    engine::Routine InitGameService();
    engine::Routine LogFirstFrame();

    std::unique_ptr<MenuModel> model_;
};
