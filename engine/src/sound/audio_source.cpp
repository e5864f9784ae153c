/*
 * Plays one clip through a voice of the current sound device. Settings are kept in the component
 * and passed on while a voice exists; the first Play that goes through creates the voice and hands
 * it all of them. Update drives the voice's clock.
 */
#include "engine/sound/audio_source.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sound/sound_output.h"

namespace engine {

VoiceId AudioSource::EnsureVoice() {
    if (!voice_) {
        voice_ = Sound().CreateVoice();
        Sound().SetVolume(voice_, volume_);
        Sound().SetLoop(voice_, loop_);
        Sound().SetStream(voice_, streamed_);
        Sound().SetClip(voice_, clip_);
    }
    return voice_;
}

void AudioSource::SetClip(std::shared_ptr<SoundClip> clip) {
    clip_ = std::move(clip);
    if (voice_) Sound().SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (voice_) Sound().SetVolume(voice_, volume);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) Sound().SetLoop(voice_, loop);
}

void AudioSource::SetStreamed(bool streamed) {
    streamed_ = streamed;
    if (voice_) Sound().SetStream(voice_, streamed);
}

void AudioSource::Play() {
    if (!enabled() || !gameObject().activeInHierarchy() || !clip_) return;
    // Asked before the device clears the pause: resuming keeps the serial, while a fresh start or
    // a restart raises it.
    if (!isPaused()) ++playSerial_;
    Sound().Play(EnsureVoice());
}

void AudioSource::Pause() {
    if (voice_) Sound().Pause(voice_);
}

void AudioSource::Stop() {
    if (voice_) Sound().Stop(voice_);
}

bool AudioSource::isPlaying() const {
    const VoiceState* v = voice_ ? Sound().voice(voice_) : nullptr;
    return v && v->playing && !v->paused;
}

bool AudioSource::isPaused() const {
    const VoiceState* v = voice_ ? Sound().voice(voice_) : nullptr;
    return v && v->playing && v->paused;
}

double AudioSource::time() const { return voice_ ? Sound().position(voice_) : 0; }

void AudioSource::Update() {
    // Unscaled time keeps the clock in step with the audio when game time is slowed or stopped.
    if (voice_) Sound().Advance(voice_, GameTime().unscaledDeltaTime);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (voice_) Sound().DestroyVoice(voice_);
    // Zero means no voice, so later setters do not reach a slot that may since belong to another
    // source.
    voice_ = 0;
}

}  // namespace engine
