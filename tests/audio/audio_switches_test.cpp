// The player's stored sound and music switches are in effect from the start-up and the menu on.
#include "audio_fixture.h"

#include "game/start_up_scenes.h"
#include "progress/progress.h"

namespace {

class AudioSwitchesTest : public AudioTest {
protected:
    AudioSwitchesTest() { RegisterStartUpScenes(); }
};

TEST_F(AudioSwitchesTest, MusicSwitchedOffIsNeverHeardFromTheStartUpOn) {
    // The settings are written before the scene loads, since the start-up reads them.
    Progress::settings().isMusic = false;
    Progress::settings().isSound = true;
    engine().scenes().LoadScene("Splash");
    Frames(1);
    EXPECT_FALSE(Audio::musicEnabled());
    EXPECT_TRUE(Audio::soundEnabled());
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Frames(1);
        // Checked after each frame for six seconds, so a sound of a single frame would fail too.
        ASSERT_FALSE(Audio::isBackgroundMusicPlaying()) << "frame " << frame;
    }
    ASSERT_NE(engine::Find("Play"), nullptr) << "the menu is up";
    // The source must exist although it is silent: switching music on below starts it without
    // another play call.
    ASSERT_NE(player().backgroundMusic(), nullptr) << "the menu's music waits, silent";

    Audio::SetMusicEnabled(true);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
}

TEST_F(AudioSwitchesTest, TheMenuTakesBothSwitchesFromTheSettings) {
    struct Case {
        bool music, sound;
    };
    // The music switch flips in each successive case, so a value left over from the case before
    // would be noticed.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        Progress::settings().isMusic = c.music;
        Progress::settings().isSound = c.sound;
        engine().scenes().LoadScene("Menu");
        Frames(2);
        EXPECT_EQ(Audio::musicEnabled(), c.music) << c.music << c.sound;
        EXPECT_EQ(Audio::soundEnabled(), c.sound) << c.music << c.sound;
        EXPECT_EQ(Audio::isBackgroundMusicPlaying(), c.music) << c.music << c.sound;
        // With the sound off the action still returns a handle, only without sources.
        EXPECT_EQ(Audio::PlayAction(Audio::Action::OnClick)->sources.size(), c.sound ? 1u : 0u);
    }
}

}  // namespace
