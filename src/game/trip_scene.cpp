#include "game/trip_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/entrance.h"
#include "game/flow/run_options.h"
#include "game/flow/string_extensions.h"
#include "level/level_generator.h"
#include "race/fly_through_pilot.h"
#include "race/gui_logic.h"
#include "race/race_logic.h"
#include "race/race_scene_parts.h"
#include "race/race_tutorial.h"
#include "ui/palette.h"
#include "ui/tween_rotation.h"

namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kSand{0.98f, 0.85f, 0.60f, 1};

GameObject* CreateLoadingOverlay() {
    engine::Canvas* canvas = engine::CreateCanvas("Preloader", {1280, 720}, 100);
    GameObject* root = &canvas->gameObject();
    engine::Image* backdrop = engine::CreateImage(root, "Background", "", "", {0.5f, 0.5f}, {}, {100, 100}, kSand);
    engine::RectOf(backdrop->gameObject()).Stretch();
    engine::Image* spinner =
        engine::CreateImage(root, "Spinner", "Interface", "spinner", {0.5f, 0.5f}, {0, 40}, {96, 96});
    spinner->gameObject().AddComponent<TweenRotation>()->Speed = {0, 0, -270};
    engine::CreateText(root, "Text", StringExtensions::Localize("LOADING"), 44, {0.5f, 0.5f}, {0, -60}, {600, 70},
                       kInk);
    return root;
}

void BuildTrip(engine::Scene&) {
    engine::Camera* camera = CreateRaceCamera();

    GameObject* raceObject = GameObject::Create("RaceLogic");
    auto* race = raceObject->AddComponent<RaceLogic>();
    race->SetEnabled(false);
    GameObject::Create("GUILogic")->AddComponent<GUILogic>();
    CreateRaceTutorial();

    LevelGenerator* generator = CreateRaceLevel(camera, race);

    const RunOptions& options = RunOptions::current();
    if (options.headless || options.autoplay || !options.screenshot.empty())
        GameObject::Create("FlyThroughPilot")->AddComponent<FlyThroughPilot>();

    auto* entrance = GameObject::Create("Entrance")->AddComponent<Entrance>();
    entrance->preloader = CreateLoadingOverlay();
    entrance->generator = generator;
}

}  // namespace

void RegisterTripScene() { engine::Engine::Get().scenes().RegisterScene("Trip", BuildTrip); }
