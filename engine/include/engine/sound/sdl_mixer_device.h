// Sound output through SDL2_mixer: every effect voice is a mixer channel; music voices play on
// the mixer's one music stream, read from the file as it plays and looped by the mixer
// without a gap at the seam. A piece that stops fades out briefly rather than cutting with a
// click, and the next one waits for that.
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
    // The voice the music stream plays now; 0 while none does (or the last piece still fades).
    VoiceId streamVoice() const { return streamVoice_; }

protected:
    std::shared_ptr<SoundClip> OpenClip(std::string name, const std::filesystem::path& path) override;
    void OnStart(VoiceId id, const VoiceState& v) override;
    void OnPause(VoiceId id, const VoiceState& v) override;
    void OnResume(VoiceId id, const VoiceState& v) override;
    void OnStop(VoiceId id, const VoiceState& v) override;
    void OnVolume(VoiceId id, const VoiceState& v) override;
    bool StillSounding(VoiceId id, const VoiceState& v) override;
    void OnAdvance(VoiceId id, const VoiceState& v) override;

private:
    SdlMixerDevice() = default;
    int ChannelOf(VoiceId id);
    void StartStream(VoiceId id, const VoiceState& v);

    std::vector<int> channelOfVoice_;  // -1: none yet
    VoiceId streamVoice_ = 0;
    VoiceId waitingStream_ = 0;  // started while the piece before still fades out
    int channels_ = 0;
};

}  // namespace engine
