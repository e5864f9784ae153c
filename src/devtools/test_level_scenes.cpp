// Both scenes on the 1280x720 reference screen, within 520 units of the middle across (4:3 leaves
// 554) and 300 up and down (21:9 leaves 311).
#include "devtools/test_level_scenes.h"

#include "devtools/enemy_scene_controller.h"
#include "devtools/test_level_generator.h"
#include "devtools/test_parallax.h"
#include "devtools/test_rocket_pool.h"
#include "devtools/test_scene_controller.h"
#include "devtools/test_scraps.h"
#include "devtools/trip_options.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/game.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"

#include <memory>
#include <string>

namespace test_levels {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

// With centres at 210 either side of the middle, 400 wide leaves a gap of 20 between the two
// columns and reaches 410 across.
constexpr Vec2 kWide{400, 60};
// Four of these at a step of 250 leave 10 between neighbours and reach 375 + 120 = 495 across.
constexpr Vec2 kSwitch{240, 52};

// Picks the language before the first Localize, so builders call this before they look up words of
// their own. The title is a localization key, not the text shown.
GameObject* Screen(const char* name, std::string_view titleKey) {
    StringExtensions::UseChosenLanguage();
    engine::Canvas* canvas = engine::CreateCanvas(name);
    GameObject* root = &canvas->gameObject();
    engine::Image* back = engine::CreateImage(root, "Backdrop", "", "", kCentre, {}, {10, 10}, kCream);
    engine::RectOf(back->gameObject()).Stretch();
    Label(root, "Title", StringExtensions::Localize(titleKey), 40, {0, 260}, {800, 56});
    return root;
}

// Looks the name up first, so a name nobody registered ends in a warning and the current screen
// stays.
void LoadIfBuilt(std::string_view scene) {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    if (scenes.HasScene(scene))
        scenes.LoadScene(scene);
    else
        engine::Log::Warning("No scene \"{}\" in this build", scene);
}

// Hands the button back because Finish needs it as the target of the cancel key.
engine::Button* BackToMenu(GameObject* root, Vec2 at) {
    engine::Button* back = TextButton(root, "Back", StringExtensions::Localize("BACK"), 28, at, kWide, kPaper);
    back->onClick.Add([] { Game::LoadLevel(GameScene::Menu); });
    return back;
}

// Cancelling presses the back button itself, so the key and a click leave by the same handler.
void Finish(GameObject* root, engine::Button* first, engine::Button* back) {
    auto* focus = root->AddComponent<engine::FocusScope>();
    focus->firstSelected = first;
    focus->onCancel.Add([back] { back->Press(); });
}

void BuildSelect(engine::Scene&) {
    GameObject* root = Screen("SelectTestLevel", "TEST_LEVELS");
    engine::Button* first = nullptr;
    for (std::size_t i = 0; i < kTestScenes.size(); ++i) {
        // Even indices go left and odd ones right, with a new row every second button: index 3
        // lands at 210, 170 - 80 = 90. Six scenes end at y 10, clear of the row at -110; a longer
        // list moves down towards it.
        const Vec2 at{i % 2 == 0 ? -210.0f : 210.0f, 170 - static_cast<float>(i / 2) * 80};
        // The handler keeps this view, not a copy of the text, which works because the names are
        // string literals that last as long as the program.
        const std::string_view scene = kTestScenes[i];
        engine::Button* button = TextButton(root, std::string(scene), scene, 28, at, kWide, kGold);
        button->onClick.Add([scene] { LoadIfBuilt(scene); });
        if (!first) first = button;
    }
    engine::Button* custom =
        TextButton(root, "CustomTrip", StringExtensions::Localize("CUSTOM_TRIP"), 28, {-210, -110}, kWide, kGo);
    custom->onClick.Add([] { LoadIfBuilt(kCustomTripScene); });
    Finish(root, first, BackToMenu(root, {210, -110}));
}

void BuildCustomTrip(engine::Scene&) {
    GameObject* root = Screen("CustomTripOptions", "CUSTOM_TRIP");
    // Shared because the builder returns long before a button is pressed: each handler holds its
    // own share and so keeps the one set of options alive.
    auto options = std::make_shared<TripOptions>();
    const std::string on = StringExtensions::Localize("SWITCH_ON");
    const std::string off = StringExtensions::Localize("SWITCH_OFF");
    engine::Button* first = nullptr;
    for (std::size_t i = 0; i < TripOptions::kCount; ++i) {
        // Four a row: index 5 is column 1 of row 1, so x is -375 + 250 = -125 and y is 180 - 70 =
        // 110.
        const Vec2 at{-375 + static_cast<float>(i % 4) * 250, 180 - static_cast<float>(i / 4) * 70};
        const std::string name(TripOptions::kNames[i]);
        // The caption says on without reading the options, so it relies on them starting switched
        // on.
        engine::Button* button = TextButton(root, name, name + ": " + on, 22, at, kSwitch, kPaper);
        engine::Text* label = button->gameObject().GetComponentInChildren<engine::Text>();
        // Captures copies of the index and the words, since the loop's locals are gone by the time
        // of a press. The option flips first and the caption is then built from its new value.
        button->onClick.Add([options, i, label, name, on, off] {
            options->on[i] = !options->on[i];
            if (label) label->SetText(name + ": " + (options->on[i] ? on : off));
        });
        if (!first) first = button;
    }
    engine::Button* trip = TextButton(root, "Trip", StringExtensions::Localize("GO"), 30, {-210, -200}, kWide, kGo);
    // Applies the switches before asking for the trip, so that the settings are in place when its
    // scene is built.
    trip->onClick.Add([options] {
        options->Apply();
        Game::LoadLevel(GameScene::Trip);
    });
    Finish(root, first, BackToMenu(root, {210, -200}));
}

}  // namespace

// Only hands over the builders; a scene is built when it is loaded. The test scenes register under
// their own kSceneName, which has to match the entry in kTestScenes, or its button only logs a
// warning.
void Register() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.RegisterScene(std::string(kSelectScene), BuildSelect);
    scenes.RegisterScene(std::string(kCustomTripScene), BuildCustomTrip);
    TestSceneController::Register();
    EnemySceneController::Register();
    TestLevelGenerator::Register();
    TestScraps::Register();
    TestRocketPool::Register();
    TestParallax::Register();
}

}  // namespace test_levels
