/*
 * Drives the background music through table actions and through direct Audio calls, and checks
 * that it stays one stream apart from the effect sources. Several tests read a playback position
 * before a call and compare it exactly afterwards, which tells going on from restarting. The music
 * switch, the pause of the music and the pause of the effects are separate states, and the tests
 * set one while watching another.
 */
#include "audio_fixture.h"

#include "services/advert_wrapper.h"

using PT = AudioAction::PlayType;

TEST_F(AudioTest, BackgroundActionPlaysLoopingAtTheMusicVolume) {
    player().SetMusicVolume(0.5f);
    // The entry's own false and 0.9 must not reach the music source, which has to loop at the
    // player's music volume of 0.5.
    auto menu = Action(PT::AllInOnce, {{Clip("menu", 60), false, 0.9f}}, true);
    auto handle = menu->Clone()->InvokeAction();
    auto* music = player().backgroundMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    // The handle and the list of clips stay empty, because a background start is reached through
    // backgroundMusic() instead.
    EXPECT_TRUE(handle->sources.empty());
    EXPECT_TRUE(player().allClips().empty());
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
}

TEST_F(AudioTest, SameMusicAgainGoesOnWithoutARestartAndAnotherReplacesIt) {
    auto menu = Action(PT::InTurn, {{Clip("menu", 60), true, 1}}, true);
    menu->Clone()->InvokeAction();
    auto* music = player().backgroundMusic();
    // The position has to move off zero first, or a restart would look the same as going on.
    Frames(120);
    const double at = music->time();
    menu->Clone()->InvokeAction();
    EXPECT_EQ(player().backgroundMusic(), music);
    EXPECT_DOUBLE_EQ(music->time(), at);

    Action(PT::InTurn, {{Clip("race", 60), true, 1}}, true)->InvokeAction();
    ASSERT_NE(player().backgroundMusic(), nullptr);
    EXPECT_EQ(player().backgroundMusic()->clip()->name(), "race");
    EXPECT_EQ(player().backgroundMusic()->time(), 0);
    EXPECT_TRUE(player().backgroundMusic()->streamed());
    EXPECT_EQ(Audible(), std::vector<std::string>{"race"}) << "one music stream";
    EXPECT_EQ(player().sourceCount(), static_cast<std::size_t>(AudioManager::kPoolSize));
    auto* race = player().backgroundMusic();
    Audio::StopBackgroundMusic();
    EXPECT_FALSE(race->streamed()) << "back in the pool as an effect source";
}

TEST_F(AudioTest, MusicOffAndOnContinuesFromItsPosition) {
    auto* music = Audio::PlayBackgroundMusic(Clip("garage", 60));
    Frames(90);
    Audio::SetMusicEnabled(false);
    const double at = music->time();
    EXPECT_GT(at, 1.0);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    // These frames pass with the music off and must not move the position.
    Frames(90);
    Audio::SetMusicEnabled(true);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    EXPECT_DOUBLE_EQ(music->time(), at);
    EXPECT_EQ(player().backgroundMusic(), music);
}

TEST_F(AudioTest, MusicStartedWhileMusicIsOffWaitsSilently) {
    Audio::SetMusicEnabled(false);
    Audio::PlayBackgroundMusic(Clip("menu", 60));
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    // A resume does not override the switch: the piece stays silent until music is enabled again.
    Audio::ResumeBackgroundMusic();
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    Audio::SetMusicEnabled(true);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
}

TEST_F(AudioTest, EffectControlsLeaveTheMusicAlone) {
    Audio::PlayBackgroundMusic(Clip("race", 60));
    Audio::PlayClip(Clip("shot"), 1, true, false);
    Audio::Pause();
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    Audio::Stop();
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    Audio::StopBackgroundMusic();
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
    // Both the effect's source and the music's source have to be free again.
    EXPECT_EQ(player().freeSources(), static_cast<std::size_t>(AudioManager::kPoolSize));
}

TEST_F(AudioTest, AnInterstitialResumesWhatWasPausedForIt) {
    Audio::PlayBackgroundMusic(Clip("race", 60));
    auto* engineSound = Audio::PlayClip(Clip("engine", 5));
    Audio::Pause();
    Audio::PauseBackgroundMusic();
    // The flag is taken inside the callback, since a check after the call could not show that the
    // music came back first.
    bool resumedBeforeClosing = false;
    AdvertWrapper::instance().ShowInterstitial(true, [&] { resumedBeforeClosing = Audio::isBackgroundMusicPlaying(); }, "Gui_GoHome");
    EXPECT_TRUE(resumedBeforeClosing);
    EXPECT_FALSE(Audio::paused());
    EXPECT_FALSE(Audio::pausedBackground());
    EXPECT_TRUE(engineSound->isPlaying());
}
