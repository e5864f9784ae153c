// The mixer on SDL's dummy audio driver: effects on channels, music on the one stream.
#include "../engine_fixture.h"
#include "engine/sound/sdl_mixer_device.h"
#include "engine/sound/sound_output.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class SdlMixerDeviceTest : public EngineTest {
protected:
    SdlMixerDeviceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = engine::SdlMixerDevice::Open(error);
    }
    ~SdlMixerDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // Plays `clip`, streamed or not, once; gives the voice.
    engine::VoiceId Start(const char* clip, bool stream) {
        const engine::VoiceId id = device->CreateVoice();
        device->SetStream(id, stream);
        device->SetClip(id, device->LoadClip(clip));
        device->Play(id);
        return id;
    }

    std::unique_ptr<engine::SdlMixerDevice> device;
};

// While one lives, the mixer's audio thread waits at its lock: no effect ends and no fade finishes,
// however slowly the test itself runs.
class MixerHeldStill {
public:
    MixerHeldStill() {
        // The mixer's device is the only one this process opens.
        for (SDL_AudioDeviceID id = 1; id < 32 && device_ == 0; ++id)
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
        if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    ~MixerHeldStill() {
        if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }
    MixerHeldStill(const MixerHeldStill&) = delete;
    MixerHeldStill& operator=(const MixerHeldStill&) = delete;

    bool holding() const { return device_ != 0; }

private:
    SDL_AudioDeviceID device_ = 0;
};

TEST_F(SdlMixerDeviceTest, MusicPlaysOnTheStreamBesideTheEffectsAndTheNextPieceWaitsForTheFade) {
    if (!device) GTEST_SKIP() << "no dummy audio driver";
    engine::VoiceId race = 0;
    {
        MixerHeldStill still;
        ASSERT_TRUE(still.holding()) << "the mixer's audio device is not open";
        const engine::VoiceId menu = Start("audio/music/main_menu", true);
        const engine::VoiceId shot = Start("audio/sfx/gun0", false);
        EXPECT_EQ(device->streamVoice(), menu);
        device->Advance(menu, 0.05);
        device->Advance(shot, 0.01);
        EXPECT_TRUE(device->voice(menu)->playing) << "the stream is sounding";
        EXPECT_TRUE(device->voice(shot)->playing) << "the effect's channel is sounding";

        race = Start("audio/music/gameplay1", true);
        EXPECT_FALSE(device->voice(menu)->playing);
        EXPECT_EQ(device->streamVoice(), 0u) << "the menu's piece fades out first";
    }
    // The fade runs on the audio thread in real time; a loaded machine may take its time over it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (device->streamVoice() != race && std::chrono::steady_clock::now() < deadline) {
        device->Advance(race, 0);  // a frame's tick, where a waiting piece starts
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(device->streamVoice(), race) << "the race's piece never followed the fade, even after a minute";
    EXPECT_TRUE(device->voice(race)->playing);

    // Switched off and on: a paused piece is cut at once, and the next starts straight away.
    device->Pause(race);
    const engine::VoiceId garage = Start("audio/music/garage", true);
    EXPECT_EQ(device->streamVoice(), garage);
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, ""));
}

}  // namespace

namespace {

using NoAudioDeviceTest = EngineTest;

TEST_F(NoAudioDeviceTest, OneWarningThenSilenceKeepingThePlayState) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine().application().headless = false;
    engine::SetSound(nullptr);
    engine::SoundDevice& device = engine::Sound();
    engine::Sound();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(device.backendName(), "null");
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "No audio device"));

    const engine::VoiceId id = device.CreateVoice();
    device.SetClip(id, device.LoadClip("audio/sfx/coin"));
    device.Play(id);
    EXPECT_TRUE(device.voice(id)->playing) << "the play state is kept all the same";
    engine::SetSound(nullptr);
}

}  // namespace
