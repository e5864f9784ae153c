// The player: one music source and a pool of sound-effect sources on "_audio controller",
// which lives across scene loads. Ended effects go back to the pool on the next frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/sound/audio_source.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace Vantiro::Audio {

class AudioManager : public engine::Component {
public:
    static constexpr int kPoolSize = 50;
    // A burst of one clip (a volley of shots) plays at most this many copies; a new copy cuts
    // the oldest, so the mix does not clip.
    static constexpr int kMaxCopiesOfClip = 4;

    // Made on first use.
    static AudioManager& instance();
    // Whether the player exists now, without making it.
    static bool exists();

    engine::AudioSource* Play(const std::shared_ptr<engine::SoundClip>& clip, float volume, bool loop);
    engine::AudioSource* PlayBackgroundMusic(const std::shared_ptr<engine::SoundClip>& clip, float volume, bool loop);
    void Pause();
    void Resume();
    void Stop();
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void StopBackgroundMusic();
    engine::AudioSource* GetFreeSource();

    bool paused() const { return p_paused; }
    void SetPaused(bool paused);
    bool pausedBackground() const { return p_pausedBackground; }
    void SetPausedBackground(bool paused);
    float soundVolume() const { return p_soundVolume; }
    void SetSoundVolume(float volume);
    float musicVolume() const { return p_musicVolume; }
    void SetMusicVolume(float volume);
    bool soundEnabled() const { return _enabledSound; }
    void SetSoundEnabled(bool enabled);
    bool musicEnabled() const { return _enabledMusic; }
    void SetMusicEnabled(bool enabled);

    engine::AudioSource* backgroundMusic() const { return backgroundMusic_; }
    const std::vector<engine::AudioSource*>& allClips() const { return allClips_; }
    std::size_t freeSources() const { return stack_.size(); }
    // Free, in use and music.
    std::size_t sourceCount() const { return sourceCount_; }
    engine::Random& random() { return random_; }

    void Awake() override;
    void Update() override;

private:
    engine::AudioSource* AddSource();
    void Release(engine::AudioSource* source);
    void LimitCopies(const engine::SoundClip* clip);

    std::vector<engine::AudioSource*> allClips_;
    std::vector<engine::AudioSource*> recycleScratch_;
    engine::AudioSource* backgroundMusic_ = nullptr;
    engine::GameObject* stackObj_ = nullptr;
    std::vector<engine::AudioSource*> stack_;
    std::size_t sourceCount_ = 0;
    bool p_paused = false;
    bool p_pausedBackground = false;
    float p_soundVolume = 1;
    float p_musicVolume = 1;
    bool _enabledSound = true;
    bool _enabledMusic = true;
    engine::Random random_;
};

}  // namespace Vantiro::Audio
