// The real "Menu" scene, headless, on the fuel store's manual clock; records every scene loaded.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "game/flow/game.h"
#include "game/start_up_scenes.h"
#include "menu/menu_initializator.h"
#include "menu/menu_view.h"
#include "progress/fuel_fixture.h"
#include "ui/press_button.h"

#include <functional>
#include <string>
#include <vector>

class MenuTest : public FuelTest {
protected:
    MenuTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        RegisterStartUpScenes();
        // Where the menu leads, as empty stand-ins.
        RegisterEmpty("Garage");
        RegisterEmpty("Trip");
        engine().scenes().sceneLoaded.Add([this](engine::Scene& s, engine::LoadSceneMode) { loads.push_back(s.name()); });
    }

    // A scene that another part of the game builds, here empty.
    void RegisterEmpty(const char* name) {
        engine().scenes().RegisterScene(name, [](engine::Scene&) {});
    }

    void OpenMenu() {
        loads.clear();
        engine().scenes().LoadScene("Menu");
        ASSERT_TRUE(WaitFor([this] { return view() && view()->isActiveAndEnabled() && Initializator()->model(); }));
    }

    MenuView* view() const {
        engine::GameObject* object = engine::Find(MenuView::kObjectName);
        return object ? object->GetComponent<MenuView>() : nullptr;
    }
    MenuInitializator* Initializator() const {
        engine::GameObject* object = engine::Find("MenuInitializator");
        return object ? object->GetComponent<MenuInitializator>() : nullptr;
    }

    void Press(const char* name) {
        ASSERT_TRUE(PressNamedButton(name)) << name << " cannot be pressed";
        Frames(1);
    }

    bool WaitFor(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // The scene a press asked for is up (the loading scene between is gone).
    bool Reached(GameScene scene) {
        return WaitFor([this, scene] {
            const engine::Scene* active = engine().scenes().activeScene();
            return active && active->name() == SceneName(scene) && !engine().scenes().HasPendingLoads();
        });
    }

    bool Loaded(const std::string& scene) const {
        for (const std::string& s : loads)
            if (s == scene) return true;
        return false;
    }

    std::vector<std::string> loads;
};
