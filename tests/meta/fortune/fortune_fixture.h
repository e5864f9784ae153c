// The fortune wheel's scene opened over a stand-in garage: the scene registered, a host that runs
// the opener's one-frame wait, and the wheel's parts found once it is shown.
#pragma once

#include "engine/engine_fixture.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "garage/windows/window_openers.h"
#include "meta/fortune/fortune.h"
#include "meta/fortune/fortune_scene.h"
#include "meta/fortune/fortune_view.h"
#include "progress/progress.h"

class FortuneTest : public EngineTest {
protected:
    struct Host : engine::Component {};

    FortuneTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        RegisterFortuneScene();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        Game::OnStateChange(gameState::Garage);
    }

    // The scenes go while the fixture lives: the opener's closing callback counts into it.
    ~FortuneTest() override { engine().Shutdown(); }

    // Loads the scene as the garage's opening would, but leaves it hidden, its wheel not yet woken.
    void Load() {
        engine().scenes().LoadScene(FortuneOpener::kSceneName, engine::LoadSceneMode::Additive);
        Frames(1);
        FindParts();
    }

    void Open() {
        opener.Open(*host, [this] { ++closings; });
        Frames(2);
        FindParts();
    }

    void FindParts() {
        // The latest copy loaded.
        engine::GameObject* root = nullptr;
        for (std::size_t i = engine().scenes().loadedCount(); i-- > 0 && !root;) {
            const engine::Scene* scene = engine().scenes().loaded(i);
            for (std::size_t r = 0; r < scene->rootCount(); ++r)
                if (scene->root(r)->name() == FortuneOpener::kObjectName) root = scene->root(r);
        }
        ASSERT_NE(root, nullptr);
        screen = root;
        wheel = root->GetComponent<Fortune>();
        view = root->GetComponent<FortuneView>();
    }

    bool Shown() const { return screen->activeSelf(); }

    // Frames until the wheel has paid and shown its prize, at most `limit`.
    void UntilReady(int limit = 1200) {
        for (int i = 0; i < limit && !(view->hide && !wheel->isSpinning()); ++i) Frames(1);
    }

    Host* host = nullptr;
    FortuneOpener opener;
    engine::GameObject* screen = nullptr;
    Fortune* wheel = nullptr;
    FortuneView* view = nullptr;
    int closings = 0;
};
