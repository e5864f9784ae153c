#include "audio/audio_action.h"

#include "audio/audio.h"
#include "audio/audio_manager.h"
#include "engine/core/engine.h"
#include "engine/sound/audio_source.h"

using Vantiro::Audio::AudioManager;

bool AudioAction::PlayedSource::stillOurs() const { return source && source->playSerial() == serial; }

namespace {

AudioAction::PlayedSource Played(engine::AudioSource* source) { return {source, source->playSerial()}; }

}  // namespace

std::shared_ptr<AudioAction> AudioAction::InvokeAction() {
    auto self = shared_from_this();
    if (clips.empty()) return self;
    AudioManager& player = AudioManager::instance();
    if (isBackground) {
        const auto& entry = clips[static_cast<std::size_t>(player.random().Range(0, static_cast<int>(clips.size())))];
        Audio::PlayBackgroundMusicRandom(std::span(&entry.clip, 1));
        return self;
    }
    switch (playType) {
        case PlayType::Random: {
            const auto& entry = clips[static_cast<std::size_t>(player.random().Range(0, static_cast<int>(clips.size())))];
            if (auto* source = player.Play(entry.clip, entry.volume, entry.loop)) sources.push_back(Played(source));
            break;
        }
        case PlayType::AllInOnce:
            for (const auto& entry : clips)
                if (auto* source = player.Play(entry.clip, entry.volume, entry.loop)) sources.push_back(Played(source));
            break;
        case PlayType::InTurn:
            if (sequence_) player.StopRoutine(sequence_);
            sequence_ = player.StartRoutine(RunInTurn(self));
            break;
    }
    return self;
}

engine::Routine AudioAction::RunInTurn(std::shared_ptr<AudioAction> self) {
    AudioManager& player = AudioManager::instance();
    for (std::size_t i = 0; i < self->clips.size(); ++i) {
        const AudioActionClip& entry = self->clips[i];
        engine::AudioSource* source = player.Play(entry.clip, entry.volume, entry.loop);
        if (!source) continue;
        const PlayedSource played = Played(source);
        self->sources.push_back(played);
        // A paused clip counts as over, so the next one starts under a pause.
        while (played.stillOurs() && source->isPlaying()) co_await engine::WaitFrames{1};
    }
}

void AudioAction::Stop() {
    auto keep = weak_from_this().lock();
    if (sequence_ && AudioManager::exists()) AudioManager::instance().StopRoutine(sequence_);
    sequence_ = {};
    for (const PlayedSource& played : sources)
        if (played.stillOurs()) played.source->Stop();
    sources.clear();
}

bool AudioAction::sequenceRunning() const {
    return sequence_ && engine::Engine::Exists() && engine::Engine::Get().routines().IsRunning(sequence_);
}

std::shared_ptr<AudioAction> AudioAction::StopAndPlay() {
    Stop();
    return InvokeAction();
}

std::shared_ptr<AudioAction> AudioAction::Clone() const {
    auto copy = std::make_shared<AudioAction>();
    copy->CopyFrom(*this);
    return copy;
}

void AudioAction::CopyFrom(const AudioAction& entry) {
    isBackground = entry.isBackground;
    playType = entry.playType;
    // A handle played again for the same action keeps its list as it is.
    if (clips != entry.clips) clips = entry.clips;
    sources.clear();
    sequence_ = {};
}
