// Rebinding: a key or pad button serves one action at most, and the bindings outlive the run
// in the config folder; a damaged file gives the defaults back rather than a half set.
#include "engine/core/input.h"
#include "engine/engine_fixture.h"
#include "game/flow/control_bindings.h"
#include "game/flow/desktop_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::Key;
using engine::PadButton;
using Kind = BindOutcome::Kind;

// Each case starts from fresh defaults, so one case cannot affect the next, and comparing the
// whole set shows that no other binding moved either.
TEST(ControlBindingsTest, AKeyOrButtonAnotherActionHoldsIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        ControlAction action;
        // Slots 0 and 1 go to BindKey and use key; 2 goes to BindPad and uses pad. The field that
        // is not used stays None.
        std::size_t slot;  // 2: the pad button
        Key key;
        PadButton pad;
        Kind kind;
        // Count stands for no action: a reserved key or Back's last key has no holder to name.
        ControlAction holder;
    };
    const Case cases[] = {
        {"fire's Ctrl for jump", ControlAction::Jump, 1, Key::LeftCtrl, PadButton::None, Kind::Taken, ControlAction::Fire},
        {"pause's P for back", ControlAction::Back, 0, Key::P, PadButton::None, Kind::Taken, ControlAction::Pause},
        {"jump's A for fire", ControlAction::Fire, 2, Key::None, PadButton::A, Kind::Taken, ControlAction::Jump},
        {"fullscreen's F11", ControlAction::Jump, 0, Key::F11, PadButton::None, Kind::Reserved, ControlAction::Count},
        {"the debug panel's key", ControlAction::Fire, 0, Key::Backquote, PadButton::None, Kind::Reserved,
         ControlAction::Count},
        {"the pad's Back", ControlAction::Jump, 2, Key::None, PadButton::Back, Kind::Reserved, ControlAction::Count},
        {"clearing Back's last key", ControlAction::Back, 0, Key::None, PadButton::None, Kind::LastBackKey,
         ControlAction::Count},
    };
    for (const Case& c : cases) {
        ControlBindings bindings = ControlBindings::Defaults();
        const BindOutcome outcome =
            c.slot < 2 ? bindings.BindKey(c.action, c.slot, c.key) : bindings.BindPad(c.action, c.pad);
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        EXPECT_EQ(outcome.holder, c.holder) << c.name;
        EXPECT_EQ(bindings, ControlBindings::Defaults()) << c.name << ": refused, nothing changed";
    }
}

TEST(ControlBindingsTest, AFreeKeyIsTakenAndAKeyMovesBetweenTheSlotsOfOneAction) {
    ControlBindings bindings = ControlBindings::Defaults();
    ASSERT_TRUE(bindings.BindKey(ControlAction::Jump, 0, Key::W).bound());
    EXPECT_EQ(bindings.HolderOf(Key::W), ControlAction::Jump);
    EXPECT_EQ(bindings.HolderOf(Key::Space), ControlAction::Count) << "Space is free again";
    // W is already held here, but by Jump itself, so it is not refused as Taken; slot 0 is emptied
    // instead.
    ASSERT_TRUE(bindings.BindKey(ControlAction::Jump, 1, Key::W).bound());
    EXPECT_EQ(bindings.Of(ControlAction::Jump).keys[0], Key::None) << "one key never fills both slots";
    EXPECT_EQ(bindings.Of(ControlAction::Jump).keys[1], Key::W);
    ASSERT_TRUE(bindings.BindPad(ControlAction::Jump, PadButton::Y).bound());
    EXPECT_TRUE(bindings.Consistent());

    // Input takes over new key states at BeginFrame, and Pressed holds for the frame in which a
    // key went down. W goes down in the first frame; by the second it is merely held, so Pressed
    // can be true there through Y alone. In the third both are held and Pressed is false.
    engine::Input input;
    input.SetKey(Key::W, true);
    input.BeginFrame();
    EXPECT_TRUE(bindings.Pressed(ControlAction::Jump, input));
    EXPECT_FALSE(bindings.Pressed(ControlAction::Fire, input));
    input.SetPadButton(PadButton::Y, true);
    input.BeginFrame();
    EXPECT_TRUE(bindings.Pressed(ControlAction::Jump, input)) << "by the pad";
    input.BeginFrame();
    EXPECT_FALSE(bindings.Pressed(ControlAction::Jump, input)) << "both went down a frame ago";
    EXPECT_TRUE(bindings.Held(ControlAction::Jump, input));
}

// DesktopConfig is a single instance shared by the whole process, so the fixture gives each test
// its own folder, named after the test, and resets the instance at the end.
class DesktopConfigTest : public EngineTest {
protected:
    DesktopConfigTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("dustrun-config-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run that broke off would be read by Open; removing a folder
        // that does not exist is no error.
        std::filesystem::remove_all(folder);
    }
    ~DesktopConfigTest() override {
        DesktopConfig::instance().Reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(DesktopConfigTest, BindingsAndSettingsSurviveARestart) {
    DesktopConfig& config = DesktopConfig::instance();
    config.Open(folder);
    ControlBindings bindings = config.bindings();
    ASSERT_TRUE(bindings.BindKey(ControlAction::Jump, 0, Key::J).bound());
    ASSERT_TRUE(bindings.BindPad(ControlAction::Fire, PadButton::RightShoulder).bound());
    config.SetBindings(bindings);
    DesktopSettings settings = config.settings();
    settings.musicVolume = 0.25f;
    settings.showTouchButtons = true;
    settings.frameCap = 144;
    config.SetSettings(settings);
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(DesktopConfig::kControlsFile) + ".part")));

    // Reset plays the restart: it drops the values from memory, and the assertion after it proves
    // that for the bindings. What matches after the second Open must therefore have come from the
    // folder.
    config.Reset();
    ASSERT_EQ(config.bindings(), ControlBindings::Defaults());
    config.Open(folder);
    EXPECT_EQ(config.bindings(), bindings);
    EXPECT_EQ(config.settings(), settings);
    config.Apply();
    EXPECT_EQ(engine().time().targetFrameRate, 144);
}

TEST_F(DesktopConfigTest, AControlsFileThatIsDamagedOrGivesOneKeyTwoActionsLeavesTheDefaults) {
    // The first text is no XML at all. The next is well formed but gives Jump the LeftCtrl that
    // Fire holds by default, and the last names a key that does not exist.
    const char* files[] = {
        "not xml at all",
        "<?xml version=\"1.0\"?><Controls><bindings><Binding><action>Jump</action><key>LeftCtrl</key>"
        "</Binding></bindings></Controls>",
        "<?xml version=\"1.0\"?><Controls><bindings><Binding><action>Jump</action><key>NoSuchKey</key>"
        "</Binding></bindings></Controls>",
    };
    std::filesystem::create_directories(folder);
    for (const char* text : files) {
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // Open reads the full new text and nothing of the previous case.
        std::ofstream(folder / DesktopConfig::kControlsFile) << text;
        DesktopConfig::instance().Open(folder);
        EXPECT_EQ(DesktopConfig::instance().bindings(), ControlBindings::Defaults()) << text;
    }
}

}  // namespace
