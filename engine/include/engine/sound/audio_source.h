// A sound source on a scene object: plays one clip at a volume, once or looping.
// A disabled source does not play; disabling it stops it.
#pragma once

#include "engine/core/component.h"
#include "engine/sound/sound_device.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<SoundClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<SoundClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Music is streamed from its file; one streamed source sounds at a time.
    bool streamed() const { return streamed_; }
    void SetStreamed(bool streamed);
    // From the start, or on from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip; 0 once stopped or ended.
    double time() const;
    // Counts every Play from the start, so a holder can tell its playing from a later one.
    std::uint64_t playSerial() const { return playSerial_; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Made on first use, so a source set up inside a scene build plays at once.
    VoiceId EnsureVoice();

    VoiceId voice_ = 0;
    std::shared_ptr<SoundClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool streamed_ = false;
    std::uint64_t playSerial_ = 0;
};

// Marks the object that hears the game; there is one.
class AudioListener : public Component {};

}  // namespace engine
