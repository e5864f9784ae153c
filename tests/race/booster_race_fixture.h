// A race with its car and its HUD loaded on top, from the second race on: the booster panel is
// offered before GO.
#pragma once

#include "combat/player_controller.h"
#include "combat/shared/pool.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "progress/progress.h"
#include "race/gui_logic.h"
#include "race/gui_scene.h"
#include "race/gui_view.h"
#include "race/i_gui_booster_panel.h"
#include "race/idle_race.h"
#include "race/race_logic.h"
#include "vehicle/car_fixture.h"

class BoosterRaceTest : public CarTest {
protected:
    BoosterRaceTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        Ground({{-100, 0}, {3000, 0}});
        CreateMainCamera();
        engine::GameObject::Create("GUILogic")->AddComponent<GUILogic>();
        RegisterGuiScene();
        Pool::Init();
        race = CreateIdleRaceLogic();
        Frames(1);
    }

    void StartRace(int days = 2) {
        Progress::statistics().days = days;
        RaceLogic::Init(2000, true, true);
        Frames(3);
        ASSERT_NE(race->car.Get(), nullptr);
        GUILogic* gui = GUILogic::instance();
        ASSERT_NE(gui, nullptr);
        ASSERT_NE(gui->view.Get(), nullptr);
        view = gui->view.Get();
        panel = engine::Find("BoosterPanel")->GetComponent<IGUIBoosterPanel>();
        ASSERT_NE(panel, nullptr);
    }

    void PressGo() {
        view->goBtn->Press();
        Frames(1);
    }

    void DestroyCar() {
        Car()->RamCoefficient = 0;
        Car()->Wound(-Health(Car()));
        Frames(1);
    }

    bool ReviveOffered() const {
        const engine::Button* revive = panel->_buyReviveBtn;
        return revive->gameObject().activeSelf() && revive->interactable();
    }

    CarController* Car() { return race->car.Get(); }

    RaceLogic* race = nullptr;
    GUIView* view = nullptr;
    IGUIBoosterPanel* panel = nullptr;
};
