/*
 * Registers the builders of the two window scenes under the names their openers hold, so it has to
 * run before either opener needs its scene.
 */
#include "garage/windows/garage_window_scenes.h"

#include "engine/core/engine.h"
#include "garage/windows/dialog_window_scene.h"
#include "garage/windows/get_coins_and_fuel_scene.h"
#include "garage/windows/window_openers.h"

void RegisterGarageWindowScenes() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.RegisterScene(CoinsAndFuelOpener::kSceneName, BuildGetCoinsAndFuel);
    scenes.RegisterScene(DialogOpener::kSceneName, BuildDialogCanvas);
}
