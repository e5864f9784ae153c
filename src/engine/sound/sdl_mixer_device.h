// Sound output through SDL2_mixer: every voice is a mixer channel, music included, so music
// loops sample-exact (no click at the seam) and two pieces can cross-fade.
#pragma once

#include "engine/sound/sound_device.h"

#include <vector>

namespace engine {

class SdlMixerDevice final : public SoundDevice {
public:
    // False (and the reason in `error`) when no audio device opens.
    static std::unique_ptr<SdlMixerDevice> Open(std::string& error);
    ~SdlMixerDevice() override;

    const char* backendName() const override { return "SDL2_mixer"; }

protected:
    std::shared_ptr<SoundClip> OpenClip(std::string name, const std::filesystem::path& path) override;
    void OnStart(VoiceId id, const VoiceState& v) override;
    void OnPause(VoiceId id, const VoiceState& v) override;
    void OnResume(VoiceId id, const VoiceState& v) override;
    void OnStop(VoiceId id, const VoiceState& v) override;
    void OnVolume(VoiceId id, const VoiceState& v) override;
    bool StillSounding(VoiceId id, const VoiceState& v) override;

private:
    SdlMixerDevice() = default;
    int ChannelOf(VoiceId id);

    std::vector<int> channelOfVoice_;  // -1: none yet
    int channels_ = 0;
};

}  // namespace engine
