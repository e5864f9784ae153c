#include "audio/audio.h"

#include "audio/audio_action_manager.h"
#include "audio/audio_manager.h"

using Vantiro::Audio::AudioManager;

std::shared_ptr<AudioAction> Audio::PlayAction(Action action) {
    auto handle = GetAction(action);
    if (handle) handle->InvokeAction();
    return handle;
}

std::shared_ptr<AudioAction> Audio::GetAction(Action action) { return AudioActionManager::instance().Handle(action); }

engine::AudioSource* Audio::PlayClip(const std::shared_ptr<engine::SoundClip>& clip, float volume, bool loop, bool) {
    return AudioManager::instance().Play(clip, volume, loop);
}

engine::AudioSource* Audio::PlayClip(const std::shared_ptr<engine::SoundClip>& clip) {
    return PlayClip(clip, soundVolume(), false, false);
}

engine::AudioSource* Audio::PlayClip(const std::shared_ptr<engine::SoundClip>& clip, float volume) {
    return PlayClip(clip, volume, false, false);
}

engine::AudioSource* Audio::PlayRandom(std::span<const std::shared_ptr<engine::SoundClip>> clips) {
    if (clips.empty()) return nullptr;
    auto& player = AudioManager::instance();
    return PlayClip(clips[static_cast<std::size_t>(player.random().Range(0, static_cast<int>(clips.size())))]);
}

engine::AudioSource* Audio::PlayBackgroundMusic(const std::shared_ptr<engine::SoundClip>& clip) {
    return PlayBackgroundMusic(clip, musicVolume(), true);
}

engine::AudioSource* Audio::PlayBackgroundMusic(const std::shared_ptr<engine::SoundClip>& clip, float volume,
                                                bool loop) {
    return AudioManager::instance().PlayBackgroundMusic(clip, volume, loop);
}

engine::AudioSource* Audio::PlayBackgroundMusicRandom(std::span<const std::shared_ptr<engine::SoundClip>> clips) {
    if (clips.empty()) return nullptr;
    auto& player = AudioManager::instance();
    return PlayBackgroundMusic(clips[static_cast<std::size_t>(player.random().Range(0, static_cast<int>(clips.size())))]);
}

void Audio::Pause() { AudioManager::instance().Pause(); }
void Audio::Resume() { AudioManager::instance().Resume(); }
void Audio::Stop() { AudioManager::instance().Stop(); }
void Audio::PauseBackgroundMusic() { AudioManager::instance().PauseBackgroundMusic(); }
void Audio::ResumeBackgroundMusic() { AudioManager::instance().ResumeBackgroundMusic(); }
void Audio::StopBackgroundMusic() { AudioManager::instance().StopBackgroundMusic(); }

bool Audio::soundEnabled() { return AudioManager::instance().soundEnabled(); }
void Audio::SetSoundEnabled(bool enabled) { AudioManager::instance().SetSoundEnabled(enabled); }
bool Audio::musicEnabled() { return AudioManager::instance().musicEnabled(); }
void Audio::SetMusicEnabled(bool enabled) { AudioManager::instance().SetMusicEnabled(enabled); }
float Audio::soundVolume() { return AudioManager::instance().soundVolume(); }
float Audio::musicVolume() { return AudioManager::instance().musicVolume(); }
bool Audio::paused() { return AudioManager::instance().paused(); }
bool Audio::pausedBackground() { return AudioManager::instance().pausedBackground(); }

bool Audio::isBackgroundMusicPlaying() {
    auto* music = AudioManager::instance().backgroundMusic();
    return music && music->isPlaying();
}
