#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Key;

// Records which keys the game still saw go down.
class KeyProbe : public engine::Component {
public:
    std::vector<Key> seen;
    void Update() override {
        for (Key k : {Key::Space, Key::Return, Key::Escape, Key::Down, Key::Tab})
            if (engine::Engine::Get().input().GetKeyDown(k)) seen.push_back(k);
    }
};

class FocusTest : public UiTest {
protected:
    engine::FocusNavigator& focus() { return engine::EventSystem::current()->focus(); }

    std::string Focused() {
        engine::Selectable* s = focus().focused();
        return s ? s->gameObject().name() : "none";
    }

    engine::GameObject* Panel(const char* name) {
        engine::GameObject* panel = engine::CreateRect(root, name);
        engine::RectOf(*panel).Stretch();
        return panel;
    }

    engine::Button* AddButton(engine::GameObject* parent, const std::string& name, engine::Vec2 at) {
        engine::ButtonParts parts = engine::CreateButton(parent, name, "", {0.5f, 0.5f}, at, {180, 100}, engine::Color::White());
        parts.button->onClick.Add([this, name] { pressed.push_back(name); });
        buttons.push_back(parts.button);
        return parts.button;
    }

    engine::Button* ButtonNamed(const std::string& name) {
        for (engine::Button* b : buttons)
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }

    void ShiftTab() {
        engine().input().SetKey(Key::LeftShift, true);
        TapKey(Key::Tab);
        engine().input().SetKey(Key::LeftShift, false);
    }

    std::vector<std::string> pressed;
    std::vector<engine::Button*> buttons;
};

// Three rows of three buttons, 220 apart across and 140 down, built column by column so that
// the order they were made in is not the reading order; the focus starts on the centre.
class GridTest : public FocusTest {
protected:
    GridTest() {
        grid = Panel("Grid");
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                AddButton(grid, "r" + std::to_string(r) + "c" + std::to_string(c), {(c - 1) * 220.0f, (1 - r) * 140.0f});
        scope = grid->AddComponent<engine::FocusScope>();
        scope->firstSelected = ButtonNamed("r1c1");
        scope->onCancel.Add([this] { ++gridCancels; });
        Frames(1);
    }
    engine::GameObject* grid;
    engine::FocusScope* scope;
    int gridCancels = 0;
};

TEST_F(GridTest, ArrowsStepToTheNearestButtonThatWay) {
    EXPECT_EQ(Focused(), "r1c1") << "the scope starts on its main action";
    struct Case {
        const char* from;
        Key key;
        const char* to;
    };
    const Case cases[] = {
        {"r1c1", Key::Up, "r0c1"},    {"r1c1", Key::Down, "r2c1"},  {"r1c1", Key::Left, "r1c0"},
        {"r1c1", Key::Right, "r1c2"}, {"r0c0", Key::Right, "r0c1"}, {"r0c0", Key::Down, "r1c0"},
        {"r2c2", Key::Up, "r1c2"},    {"r2c2", Key::Left, "r2c1"},
        {"r0c0", Key::Up, "r0c0"},    {"r2c2", Key::Right, "r2c2"},  // nothing that way: it stays
    };
    for (const Case& c : cases) {
        focus().SetFocus(*ButtonNamed(c.from));
        TapKey(c.key);
        EXPECT_EQ(Focused(), c.to) << c.from << " key " << static_cast<int>(c.key);
    }
    EXPECT_TRUE(pressed.empty()) << "moving presses nothing";
}

TEST_F(GridTest, TabGoesInReadingOrderAndWraps) {
    focus().SetFocus(*ButtonNamed("r0c0"));
    std::vector<std::string> seen;
    for (int i = 0; i < 9; ++i) {
        TapKey(Key::Tab);
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"r0c1", "r0c2", "r1c0", "r1c1", "r1c2", "r2c0", "r2c1", "r2c2", "r0c0"}));
    ShiftTab();
    EXPECT_EQ(Focused(), "r2c2");
    ShiftTab();
    EXPECT_EQ(Focused(), "r2c1");
}

TEST_F(GridTest, ButtonsThatCannotBePressedAreSkipped) {
    engine::Button* middle = ButtonNamed("r1c1");
    struct Case {
        const char* name;
        std::function<void(bool)> takeOut;
    };
    const Case cases[] = {
        {"not interactable", [&](bool out) { middle->SetInteractable(!out); }},
        {"inactive object", [&](bool out) { middle->gameObject().SetActive(!out); }},
        {"disabled button", [&](bool out) { middle->SetEnabled(!out); }},
        {"group not interactable",
         [&](bool out) {
             auto* group = middle->gameObject().GetComponent<engine::CanvasGroup>();
             if (!group) group = middle->gameObject().AddComponent<engine::CanvasGroup>();
             group->interactable = !out;
         }},
    };
    for (const Case& c : cases) {
        c.takeOut(true);
        focus().SetFocus(*ButtonNamed("r1c0"));
        TapKey(Key::Right);
        EXPECT_EQ(Focused(), "r1c2") << c.name;
        focus().SetFocus(*middle);
        EXPECT_EQ(Focused(), "r1c2") << c.name << ": it cannot be given the focus either";
        // Opened again without its main action: the first button in reading order.
        grid->SetActive(false);
        grid->SetActive(true);
        Frames(1);
        EXPECT_EQ(Focused(), "r0c0") << c.name;
        c.takeOut(false);
        Frames(1);
    }
}

TEST_F(GridTest, TheFocusedButtonGoingAwayGivesTheFocusBackToTheMainAction) {
    focus().SetFocus(*ButtonNamed("r2c2"));
    ButtonNamed("r2c2")->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "r1c1");
}

TEST_F(GridTest, ReturnAndSpacePressTheFocusedButtonEscapeRaisesCancel) {
    focus().SetFocus(*ButtonNamed("r0c2"));
    TapKey(Key::Return);
    TapKey(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"r0c2", "r0c2"}));
    TapKey(Key::Escape);
    EXPECT_EQ(gridCancels, 1);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(FocusTest, ReturnFlipsAToggleAndArrowsStepASliderWhileTheFocusStays) {
    engine::GameObject* panel = Panel("Settings");
    engine::GameObject* music = engine::CreateRect(panel, "Music", {0.5f, 0.5f}, {0, 100}, {80, 80});
    music->AddComponent<engine::Image>();
    auto* toggle = music->AddComponent<engine::Toggle>();
    engine::GameObject* volume = engine::CreateRect(panel, "Volume", {0.5f, 0.5f}, {0, -100}, {400, 40});
    volume->AddComponent<engine::Image>();
    auto* slider = volume->AddComponent<engine::Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    panel->AddComponent<engine::FocusScope>()->firstSelected = toggle;
    Frames(1);

    TapKey(Key::Return);
    EXPECT_FALSE(toggle->isOn());
    TapKey(Key::Space);
    EXPECT_TRUE(toggle->isOn());
    TapKey(Key::Down);
    EXPECT_EQ(Focused(), "Volume");
    TapKey(Key::Right);
    TapKey(Key::Right);
    TapKey(Key::Left);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(Focused(), "Volume");
    TapKey(Key::Up);
    EXPECT_EQ(Focused(), "Music") << "a horizontal slider lets the focus go up and down";
}

TEST_F(GridTest, AScopeOpenedOnTopTakesTheFocusAndGivesItBackWhenItCloses) {
    focus().SetFocus(*ButtonNamed("r2c0"));
    engine::GameObject* popup = Panel("Popup");
    engine::Button* ok = AddButton(popup, "Ok", {-110, -300});
    AddButton(popup, "Cancel", {110, -300});
    auto* popupScope = popup->AddComponent<engine::FocusScope>();
    popupScope->firstSelected = ok;
    int popupCancels = 0;
    popupScope->onCancel.Add([&] {
        ++popupCancels;
        popup->SetActive(false);
    });
    Frames(1);
    EXPECT_EQ(Focused(), "Ok");
    TapKey(Key::Right);
    EXPECT_EQ(Focused(), "Cancel");
    TapKey(Key::Up);
    EXPECT_EQ(Focused(), "Cancel") << "the grid above is not the pop-up's";
    TapKey(Key::Tab);
    EXPECT_EQ(Focused(), "Ok");

    TapKey(Key::Escape);
    EXPECT_EQ(popupCancels, 1);
    EXPECT_EQ(gridCancels, 0) << "only the top scope's cancel";
    EXPECT_EQ(Focused(), "r2c0") << "back where the grid had it";

    // A higher order stays on top of a scope enabled after it.
    scope->order = 1;
    grid->SetActive(false);
    grid->SetActive(true);
    popup->SetActive(true);
    Frames(1);
    EXPECT_EQ(focus().topScope(), scope);
    EXPECT_EQ(Focused(), "r1c1");
}

TEST_F(GridTest, WithNoScopeNothingHasTheFocusAndTheGameGetsTheKeys) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<KeyProbe>();
    Frames(1);
    struct Case {
        const char* name;
        bool scopeOn;
        Key key;
        bool gameSees;
        const char* press;
    };
    const Case cases[] = {
        {"no scope: Space", false, Key::Space, true, nullptr},
        {"no scope: Down", false, Key::Down, true, nullptr},
        {"no scope: Escape", false, Key::Escape, true, nullptr},
        {"scope: Space presses", true, Key::Space, false, "r1c1"},
        {"scope: Down moves", true, Key::Down, false, nullptr},
        {"scope: Tab moves", true, Key::Tab, false, nullptr},
        {"scope: Escape cancels", true, Key::Escape, false, nullptr},
    };
    for (const Case& c : cases) {
        scope->SetEnabled(c.scopeOn);
        Frames(1);
        EXPECT_EQ(Focused(), c.scopeOn ? "r1c1" : "none") << c.name;
        probe->seen.clear();
        pressed.clear();
        TapKey(c.key);
        EXPECT_EQ(probe->seen.size(), c.gameSees ? 1u : 0u) << c.name;
        EXPECT_EQ(pressed, c.press ? std::vector<std::string>{c.press} : std::vector<std::string>{}) << c.name;
        scope->SetEnabled(false);
    }
    EXPECT_EQ(gridCancels, 1);

    // A scope that binds nothing to Escape leaves it to the game.
    scope->onCancel.Clear();
    scope->SetEnabled(true);
    Frames(1);
    probe->seen.clear();
    TapKey(Key::Escape);
    EXPECT_EQ(probe->seen, (std::vector<Key>{Key::Escape}));
}

TEST_F(FocusTest, HoldingADirectionRepeatsAfterADelay) {
    engine::GameObject* list = Panel("List");
    for (int i = 0; i < 6; ++i) AddButton(list, std::to_string(i), {0, 300.0f - 120.0f * static_cast<float>(i)});
    auto* scope = list->AddComponent<engine::FocusScope>();
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
    };
    const Case cases[] = {
        {"arrow key", [&](bool on) { engine().input().SetKey(Key::Down, on); }},
        {"stick", [&](bool on) { engine().input().SetGamepadAxis(engine::Axis::Vertical, on ? -0.9f : 0.0f); }},
    };
    for (const Case& c : cases) {
        focus().SetFocus(*ButtonNamed("0"));
        c.hold(true);
        Frames(1);
        EXPECT_EQ(Focused(), "1") << c.name << ": at once";
        Frames(20);
        EXPECT_EQ(Focused(), "1") << c.name << ": waits the delay";
        // 0.4 s then every 0.1 s: three more steps by 40 frames after the press.
        Frames(20);
        EXPECT_EQ(Focused(), "4") << c.name;
        c.hold(false);
        Frames(30);
        EXPECT_EQ(Focused(), "4") << c.name << ": stops when let go";
    }
    EXPECT_TRUE(scope->isActiveAndEnabled());
}

TEST_F(GridTest, ThePointerTakesTheFocusAndHidesTheMarkKeysShowItAgain) {
    engine::OffscreenPlatform offscreen(engine(), 1280, 720);
    engine().AddSystem(&offscreen);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color::White();
    const engine::FocusMarkStyle& style = engine::EventSystem::current()->focusMark;
    // Just above a button of the top row (top edge 170 pixels down), in the mark's band.
    auto bandAbove = [&](int columnX) { return offscreen.ReadPixels().At(columnX, 170 - 3 - 3); };

    MouseAt({-220, 140}, false);
    EXPECT_EQ(Focused(), "r0c0");
    EXPECT_FALSE(focus().markShown());
    EXPECT_EQ(focus().markedObject(), nullptr);
    EXPECT_NEAR(bandAbove(420).r, 1.0f, 0.02f) << "no frame for mouse users";

    TapKey(Key::Right);
    EXPECT_EQ(Focused(), "r0c1");
    EXPECT_TRUE(focus().markShown());
    EXPECT_EQ(ButtonNamed("r0c1")->targetGraphic->tint(), ButtonNamed("r0c1")->colors.highlighted);
    const engine::Color band = bandAbove(640);
    EXPECT_NEAR(band.r, style.band.r, 0.02f);
    EXPECT_NEAR(band.g, style.band.g, 0.02f);
    EXPECT_NEAR(band.b, style.band.b, 0.02f);

    MouseAt({-200, 150}, false);
    EXPECT_FALSE(focus().markShown());
    EXPECT_EQ(ButtonNamed("r0c1")->targetGraphic->tint(), ButtonNamed("r0c1")->colors.normal);
    engine().RemoveSystem(&offscreen);
}

}  // namespace
