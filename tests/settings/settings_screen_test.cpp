// The settings screen from the menu, by keys and by a pad: it opens on its first setting, its
// controls panel rebinds a key (refusing one another action holds), and the back key walks out
// one window at a time before the menu's own quit question.
#include "../menu/menu_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/control_names.h"
#include "game/flow/desktop_config.h"
#include "game/flow/quit_game.h"
#include "settings/controls_panel.h"
#include "settings/settings_screen.h"

#include <functional>
#include <string>

namespace {

using engine::Key;
using engine::PadButton;

class SettingsScreenTest : public MenuTest {
protected:
    ~SettingsScreenTest() override { DesktopConfig::instance().Reset(); }

    std::string Focused() {
        const engine::Selectable* s = engine::EventSystem::Ensure().focus().focused();
        return s ? s->gameObject().name() : "none";
    }
};

TEST_F(SettingsScreenTest, TheBackKeyOrPadClosesTheControlsThenTheScreenThenAsksToQuit) {
    OpenMenu();
    const auto* quit = engine::Find("_quitChecker")->GetComponent<QuitGame>();
    struct Case {
        const char* name;
        std::function<void()> back;
    };
    const Case cases[] = {
        {"Escape", [this] { TapKey(Key::Escape); }},
        {"the pad's B", [this] { TapPad(PadButton::B); }},
    };
    for (const Case& c : cases) {
        Press("Options");
        SettingsScreen* screen = SettingsScreen::current();
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(Focused(), "MusicVolume") << c.name;
        screen->controlsBtn->Press();
        Frames(1);
        EXPECT_EQ(Focused(), "Jump_0") << c.name;
        c.back();
        EXPECT_FALSE(screen->controls->shown()) << c.name;
        EXPECT_EQ(Focused(), "MusicVolume") << c.name << ": back where it left the screen";
        c.back();
        EXPECT_EQ(SettingsScreen::current(), nullptr) << c.name;
        EXPECT_FALSE(quit->isEscape()) << c.name;
    }
    TapKey(Key::Escape);
    EXPECT_TRUE(quit->isEscape()) << "on the menu itself the back key asks to quit";
}

TEST_F(SettingsScreenTest, RebindingJumpByKeysTakesAFreeKeyAndRefusesFiresWithAReason) {
    OpenMenu();
    Press("Options");
    SettingsScreen* screen = SettingsScreen::current();
    screen->controlsBtn->Press();
    Frames(1);
    ControlsPanel* controls = screen->controls;
    ASSERT_EQ(Focused(), "Jump_0");

    TapKey(Key::Return);
    ASSERT_TRUE(controls->listening());
    TapKey(Key::Down);
    EXPECT_FALSE(controls->listening());
    EXPECT_EQ(DesktopConfig::instance().bindings().Of(ControlAction::Jump).keys[0], Key::Down)
        << "an arrow binds too while the slot waits";
    EXPECT_EQ(Focused(), "Jump_0");

    TapKey(Key::Return);
    TapKey(Key::LeftCtrl);
    EXPECT_EQ(DesktopConfig::instance().bindings().Of(ControlAction::Jump).keys[0], Key::Down) << "refused";
    EXPECT_NE(controls->message->text().find(ActionCaption(ControlAction::Fire)), std::string::npos)
        << controls->message->text();

    TapKey(Key::Return);
    TapKey(Key::Escape);
    EXPECT_FALSE(controls->listening()) << "Escape gives up waiting";
    EXPECT_TRUE(controls->shown()) << "and only that";
    EXPECT_EQ(DesktopConfig::instance().bindings().Of(ControlAction::Jump).keys[0], Key::Down);
}

}  // namespace
