// A race HUD loaded over an empty race: a camera, a driver stand-in the test moves, and the
// HUD set up for the given day.
#pragma once

#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "progress/progress.h"
#include "race/gui_logic.h"
#include "race/gui_scene.h"
#include "race/gui_view.h"

#include <string>

class GuiTest : public EngineTest {
protected:
    GuiTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        driver = engine::GameObject::Create("Zor");
        gui = engine::GameObject::Create("GUILogic")->AddComponent<GUILogic>();
        RegisterGuiScene();
    }
    // The HUD's controls call back into the counters below as they go: the engine goes first.
    ~GuiTest() override { engine_.reset(); }

    // Loads the HUD and waits for its set-up.
    void StartHud(int days, float finish = 1000) {
        Progress::statistics().days = days;
        gui->Init(driver, finish, [this] { ++fires; }, [this] { ++fireOffs; }, [this] { ++jumps; });
        Frames(3);
        ASSERT_NE(gui->view.Get(), nullptr);
        view = gui->view.Get();
    }

    void DriverAt(float x) { driver->transform().SetPosition({x, 0, 0}); }

    static std::string TextOf(const engine::Text* text) { return text->text(); }

    engine::GameObject* driver = nullptr;
    GUILogic* gui = nullptr;
    GUIView* view = nullptr;
    int fires = 0, fireOffs = 0, jumps = 0;
};
