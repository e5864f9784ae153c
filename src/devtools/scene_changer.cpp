/*
 * Loads scenes by name: Back goes to backScene, which Awake fills in only if it was left empty,
 * and Next looks up the active scene's place in kTestScenes to find its successor.
 */
#include "devtools/scene_changer.h"

#include "devtools/test_level_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

#include <algorithm>

void SceneChanger::Awake() {
    if (backScene.empty()) backScene = std::string(test_levels::kSelectScene);
}

void SceneChanger::Back() { engine::Engine::Get().scenes().LoadScene(backScene); }

void SceneChanger::Next() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    const engine::Scene* active = scenes.activeScene();
    const auto& list = test_levels::kTestScenes;
    const auto at = active ? std::find(list.begin(), list.end(), active->name()) : list.end();
    // The remainder wraps: in a list of 5, place 4 gives 5 % 5 = 0. A scene outside the list also
    // leads to the first.
    const std::size_t next = at == list.end() ? 0 : static_cast<std::size_t>(at - list.begin() + 1) % list.size();
    scenes.LoadScene(list[next]);
}
