// The silent device keeps the whole play state: one music stream at a time, effects side by side.
#include "engine/sound/sound_device.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SoundDevice, AStartedStreamStopsTheStreamBeforeButNoEffect) {
    engine::SoundDevice device;
    auto clip = [](const char* name) { return std::make_shared<engine::SoundClip>(name, "", 60.0); };
    const engine::VoiceId menu = device.CreateVoice(), race = device.CreateVoice(), shot = device.CreateVoice();
    device.SetStream(menu, true);
    device.SetStream(race, true);
    device.SetClip(menu, clip("menu"));
    device.SetClip(race, clip("race"));
    device.SetClip(shot, clip("shot"));
    device.SetLoop(menu, true);
    device.Play(menu);
    device.Play(shot);
    device.Advance(menu, 2.5);
    device.Pause(menu);
    EXPECT_TRUE(device.voice(menu)->paused);
    EXPECT_DOUBLE_EQ(device.position(menu), 2.5);

    device.Play(race);
    EXPECT_FALSE(device.voice(menu)->playing);
    EXPECT_DOUBLE_EQ(device.position(menu), 0);
    EXPECT_EQ(device.PlayingVoices(), (std::vector<engine::VoiceId>{race, shot}));
}

}  // namespace
