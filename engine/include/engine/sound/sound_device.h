// Sound output: clips by name and voices that play them. This base keeps the whole play state
// (clip, volume, loop, playing, paused, position) and on its own is the silent device used
// headless and in tests; a real backend mirrors the state changes into its mixer.
#pragma once

#include "engine/sound/sound_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

using VoiceId = std::uint32_t;  // 0 means none

struct VoiceState {
    std::shared_ptr<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    double position = 0;  // seconds into the clip
    // Music: read from its file as it plays instead of held in memory. There is one stream,
    // so starting a stream stops the one before.
    bool stream = false;
    bool inUse = false;
};

class SoundDevice {
public:
    SoundDevice() = default;
    virtual ~SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    virtual const char* backendName() const { return "null"; }

    // "audio/sfx/OnClick" finds that file (.wav or .ogg) under the asset roots; loaded once and
    // kept. A missing or unreadable file gives one warning naming it and null.
    std::shared_ptr<SoundClip> LoadClip(std::string_view name);

    VoiceId CreateVoice();
    void DestroyVoice(VoiceId id);

    void SetClip(VoiceId id, std::shared_ptr<SoundClip> clip);
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);
    // A change stops the voice; it applies from the next start.
    void SetStream(VoiceId id, bool stream);
    // From the start, or on from the paused position.
    void Play(VoiceId id);
    void Pause(VoiceId id);
    void Stop(VoiceId id);
    // Seconds; a stopped voice is back at 0.
    double position(VoiceId id) const;

    const VoiceState* voice(VoiceId id) const;
    // Ids of the voices now audible (playing and not paused).
    std::vector<VoiceId> PlayingVoices() const;
    // Voices made and not destroyed.
    std::size_t voiceCount() const { return voices_.size() - 1 - freeVoices_.size(); }

    // The player's volumes, 0..1: every effect voice and the music stream sound at their own
    // volume times these.
    void SetMasterVolumes(float effects, float music);
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    // What a voice sounds at: its volume times its master volume.
    float HeardVolume(const VoiceState& v) const { return v.volume * (v.stream ? musicVolume_ : effectsVolume_); }

    // Moves a playing voice on by `dt` seconds; a non-looping clip ends at its length.
    void Advance(VoiceId id, double dt);

protected:
    // Backend hooks, called after the state changed.
    virtual std::shared_ptr<SoundClip> OpenClip(std::string name, const std::filesystem::path& path);
    virtual void OnStart(VoiceId, const VoiceState&) {}
    virtual void OnPause(VoiceId, const VoiceState&) {}
    virtual void OnResume(VoiceId, const VoiceState&) {}
    virtual void OnStop(VoiceId, const VoiceState&) {}
    virtual void OnVolume(VoiceId, const VoiceState&) {}
    // False when the backend found the voice's sound over before the bookkeeping did.
    virtual bool StillSounding(VoiceId, const VoiceState&) { return true; }
    // Once a frame for every voice playing and not paused, before its position moves on.
    virtual void OnAdvance(VoiceId, const VoiceState&) {}

    VoiceState* mutableVoice(VoiceId id);

private:
    std::vector<VoiceState> voices_{1};  // slot 0 stands for none
    std::vector<VoiceId> freeVoices_;
    std::unordered_map<std::string, std::shared_ptr<SoundClip>> clips_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine
