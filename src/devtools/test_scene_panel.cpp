// On the 1280x720 reference screen: five buttons a row, 1024 units across at most (4:3 leaves
// 1108), the last row 300 units under the middle at its foot (21:9 leaves 311).
#include "devtools/test_scene_panel.h"

#include "devtools/event_button_example.h"
#include "devtools/game_example.h"
#include "devtools/scene_changer.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"

namespace {

using engine::Vec2;
using namespace window_widgets;

// The step of 206 leaves 10 between buttons, and five of them reach 2 * 206 + 98 = 510 either side
// of the middle.
constexpr Vec2 kButton{196, 48};
constexpr float kStep = 206;
constexpr std::size_t kPerRow = 5;
constexpr float kBottomRow = -276;
constexpr float kRowStep = 58;

}  // namespace

// The language is chosen here, so a scene makes its panel before it localizes captions for the
// buttons.
TestScenePanel::TestScenePanel(std::string_view scene) {
    StringExtensions::UseChosenLanguage();
    root_ = &engine::CreateCanvas("TestPanel", {1280, 720}, 50)->gameObject();
    Label(root_, "Title", scene, 32, {0, 280}, {1000, 44});
    readout_ = Label(root_, "Readout", "", 24, {0, 236}, {1040, 36});
}

// The first button added gets the kGo colour and, in Finish, the focus, so the order of calls
// decides which one stands out.
engine::Button* TestScenePanel::Button(std::string name, std::string_view caption, std::function<void()> press) {
    // Placed in Finish, when the number of rows is known.
    engine::Button* button = TextButton(root_, std::move(name), caption, 22, {}, kButton, buttons_.empty() ? kGo : kPaper);
    // Calling an empty std::function throws, so one is never added as a handler.
    if (press) button->onClick.Add(std::move(press));
    buttons_.push_back(button);
    return button;
}

engine::Button* TestScenePanel::Switch(std::string name, std::string_view caption, bool on,
                                       std::function<void(bool)> changed) {
    engine::Button* button = Button(std::move(name), caption, nullptr);
    auto* toggle = button->gameObject().AddComponent<EventButtonExample>();
    toggle->Init(caption, on);
    // Added after Init, so setting the first state can't reach the listener.
    toggle->onChanged.Add(std::move(changed));
    return button;
}

// Call it once, after all other buttons: later ones would stay unplaced. Its own two buttons also
// ensure that the list isn't empty when the first takes the focus.
void TestScenePanel::Finish() {
    root_->AddComponent<GameExample>();
    auto* changer = root_->AddComponent<SceneChanger>();
    Button("Back", StringExtensions::Localize("BACK"), [changer] { changer->Back(); });
    Button("Next", StringExtensions::Localize("TEST_NEXT"), [changer] { changer->Next(); });
    // Rounds up: 7 buttons give (7 + 4) / 5 = 2 rows.
    const std::size_t rows = (buttons_.size() + kPerRow - 1) / kPerRow;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Columns run from -2 to 2 around the middle, and a short last row fills from the left.
        // With 7 buttons, index 0 has one row below it and sits at -412, -218; index 5 starts the
        // bottom row at -412, -276.
        const float column = static_cast<float>(i % kPerRow) - (kPerRow - 1) / 2.0f;
        const float rowsBelow = static_cast<float>(rows - 1 - i / kPerRow);
        engine::RectOf(buttons_[i]->gameObject()).SetAnchoredPosition({column * kStep, kBottomRow + rowsBelow * kRowStep});
    }
    auto* focus = root_->AddComponent<engine::FocusScope>();
    focus->firstSelected = buttons_.front();
    focus->onCancel.Add([changer] { changer->Back(); });
}
