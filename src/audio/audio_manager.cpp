#include "audio/audio_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"

#include <algorithm>

namespace Vantiro::Audio {

AudioManager& AudioManager::instance() {
    if (AudioManager* live = engine::FindSingleton<AudioManager>()) return *live;
    auto* holder = engine::GameObject::Create("_audio controller");
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<engine::AudioListener>();
    auto* manager = holder->AddComponent<AudioManager>();
    engine::BindSingleton(manager);
    // Made inside a build, it still has to play at once.
    if (!manager->stackObj_) manager->Awake();
    return *manager;
}

bool AudioManager::exists() { return engine::FindSingleton<AudioManager>() != nullptr; }

void AudioManager::Awake() {
    if (stackObj_) return;
    random_ = engine::Random(engine::Engine::Get().seeds().NextSeed());
    stackObj_ = engine::GameObject::Create("_sounds", &gameObject());
    stack_.reserve(kPoolSize * 2);
    allClips_.reserve(kPoolSize * 2);
    recycleScratch_.reserve(kPoolSize * 2);
    for (int i = 0; i < kPoolSize; ++i) stack_.push_back(AddSource());
}

engine::AudioSource* AudioManager::AddSource() {
    auto* source = stackObj_->AddComponent<engine::AudioSource>();
    source->SetEnabled(false);
    ++sourceCount_;
    return source;
}

void AudioManager::Release(engine::AudioSource* source) {
    source->Stop();
    source->SetEnabled(false);
    source->SetStreamed(false);
    stack_.push_back(source);
}

engine::AudioSource* AudioManager::GetFreeSource() {
    if (stack_.empty()) stack_.push_back(AddSource());
    engine::AudioSource* source = stack_.back();
    stack_.pop_back();
    return source;
}

void AudioManager::LimitCopies(const engine::SoundClip* clip) {
    int copies = 0;
    for (engine::AudioSource* s : allClips_)
        if (s->clip().get() == clip && s->isPlaying()) ++copies;
    for (engine::AudioSource* s : allClips_) {
        if (copies < kMaxCopiesOfClip) break;
        if (s->clip().get() == clip && s->isPlaying()) {
            s->Stop();
            --copies;
        }
    }
}

engine::AudioSource* AudioManager::Play(const std::shared_ptr<engine::SoundClip>& clip, float volume, bool loop) {
    if (!_enabledSound) return nullptr;
    if (clip) LimitCopies(clip.get());
    engine::AudioSource* source = GetFreeSource();
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetEnabled(true);
    allClips_.push_back(source);
    source->Play();
    return source;
}

engine::AudioSource* AudioManager::PlayBackgroundMusic(const std::shared_ptr<engine::SoundClip>& clip, float volume,
                                                       bool loop) {
    p_pausedBackground = false;
    if (backgroundMusic_ && backgroundMusic_->clip() && clip && backgroundMusic_->clip()->name() == clip->name())
        return backgroundMusic_;
    StopBackgroundMusic();
    backgroundMusic_ = GetFreeSource();
    backgroundMusic_->SetStreamed(true);
    backgroundMusic_->SetClip(clip);
    backgroundMusic_->SetVolume(volume);
    backgroundMusic_->SetLoop(loop);
    backgroundMusic_->SetEnabled(true);
    if (_enabledMusic) backgroundMusic_->Play();
    return backgroundMusic_;
}

void AudioManager::Pause() {
    if (!_enabledSound) return;
    p_paused = true;
    for (engine::AudioSource* s : allClips_) s->Pause();
}

void AudioManager::Resume() {
    if (!_enabledSound) return;
    for (engine::AudioSource* s : allClips_)
        if (s->isPaused()) s->Play();
    p_paused = false;
}

void AudioManager::Stop() {
    for (engine::AudioSource* s : allClips_) Release(s);
    allClips_.clear();
    p_paused = false;
}

void AudioManager::PauseBackgroundMusic() {
    if (!backgroundMusic_) return;
    if (backgroundMusic_->isPlaying()) backgroundMusic_->Pause();
    p_pausedBackground = true;
}

void AudioManager::ResumeBackgroundMusic() {
    if (!_enabledMusic || !backgroundMusic_) return;
    if (!backgroundMusic_->isPlaying()) backgroundMusic_->Play();
    p_pausedBackground = false;
}

void AudioManager::StopBackgroundMusic() {
    if (!backgroundMusic_) return;
    Release(backgroundMusic_);
    backgroundMusic_ = nullptr;
    p_pausedBackground = false;
}

void AudioManager::SetPaused(bool paused) { paused ? Pause() : Resume(); }

void AudioManager::SetPausedBackground(bool paused) { paused ? PauseBackgroundMusic() : ResumeBackgroundMusic(); }

void AudioManager::SetSoundVolume(float volume) {
    p_soundVolume = volume;
    for (engine::AudioSource* s : allClips_) s->SetVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
    p_musicVolume = volume;
    if (backgroundMusic_) backgroundMusic_->SetVolume(volume);
}

void AudioManager::SetSoundEnabled(bool enabled) {
    _enabledSound = enabled;
    if (!enabled) Stop();
}

void AudioManager::SetMusicEnabled(bool enabled) {
    _enabledMusic = enabled;
    enabled ? ResumeBackgroundMusic() : PauseBackgroundMusic();
}

void AudioManager::Update() {
    recycleScratch_.assign(allClips_.begin(), allClips_.end());
    for (engine::AudioSource* s : recycleScratch_) {
        if (s->isPlaying() || s->time() > 0) continue;
        std::erase(allClips_, s);
        Release(s);
    }
}

}  // namespace Vantiro::Audio
