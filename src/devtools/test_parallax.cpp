/*
 * Shows one location's background at a time behind a moving camera. Build makes the camera, the
 * ground and the controller, fills in the controller's fields and wires the panel's buttons to
 * Show and to the camera's travel. Start then creates the first background, and Update rewrites
 * the read-out with the location and speed.
 */
#include "devtools/test_parallax.h"

#include "devtools/camera_travel.h"
#include "devtools/test_scene_panel.h"
#include "devtools/test_world.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "game/flow/run_options.h"
#include "game/flow/string_extensions.h"
#include "level/parallax_locations.h"
#include "level/parallax_system.h"
#include "race/race_scene_parts.h"

#include <cmath>
#include <string>

namespace {

// The ground along the bottom of the view, as in a race; long enough for a minute at top speed.
constexpr float kGroundEnd = 8000;

}  // namespace

// Needs the camera and location that Build sets after adding the component.
void TestParallax::Start() {
    locationWord_ = StringExtensions::Localize("TEST_LOCATION");
    speedWord_ = StringExtensions::Localize("TEST_SPEED");
    Show(location);
}

// The old background's whole object goes before the new one is made; on the first call there is
// none to remove. The number is passed on unchecked, so callers keep it within 1 to
// kLocationCount.
void TestParallax::Show(int which) {
    if (parallax_) engine::Destroy(&parallax_->gameObject());
    location = which;
    parallax_ = ParallaxSystem::Create(camera, location);
}

void TestParallax::Update() {
    // The speed is rounded to a whole number: 39.6 reads as 40.
    if (travel) readout.Write("{} {}   {} {}", locationWord_, location, speedWord_, std::lround(travel->speed));
}

namespace {

void Build(engine::Scene&) {
    engine::Camera* camera = CreateRaceCamera();
    test_world::FlatGround(-60, kGroundEnd);
    auto* controller = engine::GameObject::Create("TestParallax")->AddComponent<TestParallax>();
    controller->camera = camera;
    controller->travel = camera->gameObject().AddComponent<CameraTravel>();
    controller->location = RunOptions::current().location;

    TestScenePanel panel(TestParallax::kSceneName);
    controller->readout.Bind(&panel.readout());
    // Each handler captures its own copy of the number, so button 3 still shows location 3 after
    // the loop has ended.
    for (int location = 1; location <= kLocationCount; ++location)
        panel.Button("Location" + std::to_string(location),
                     StringExtensions::Localize("TEST_LOCATION") + " " + std::to_string(location),
                     [controller, location] { controller->Show(location); });
    CameraTravel* travel = controller->travel;
    panel.Button("Faster", StringExtensions::Localize("TEST_FASTER"), [travel] { travel->Faster(); });
    panel.Button("Slower", StringExtensions::Localize("TEST_SLOWER"), [travel] { travel->Slower(); });
    panel.Finish();
}

}  // namespace

void TestParallax::Register() { engine::Engine::Get().scenes().RegisterScene(kSceneName, Build); }
