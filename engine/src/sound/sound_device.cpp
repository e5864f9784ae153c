/*
 * Keeps the state of the sound voices and a cache of clips, leaving the audible work to the On...
 * hooks. Voices are slots addressed by id, with 0 meaning none, and destroyed slots are reused.
 * Play, Pause and Stop change a voice's state and call the matching hook, while Advance moves its
 * position and ends it. A playing voice has a clip, because Play refuses one without and SetClip
 * stops the voice before a change.
 */
#include "engine/sound/sound_device.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/sound/clip_length.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<SoundClip> SoundDevice::LoadClip(std::string_view name) {
    std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    std::shared_ptr<SoundClip> clip;
    std::optional<std::filesystem::path> path;
    if (Engine::Exists()) {
        // Tries the name with .wav, then with .ogg, then as given, so a name may carry its own
        // extension.
        path = Engine::Get().assets().Find(key + ".wav");
        if (!path) path = Engine::Get().assets().Find(key + ".ogg");
        if (!path) path = Engine::Get().assets().Find(key);
    }
    if (path) clip = OpenClip(key, *path);
    if (!clip) Log::Warning(fmt::format("Sound clip \"{}\" is missing or unreadable; it is skipped", key));
    // A null clip is cached too, so a missing sound is searched for and logged once.
    clips_.emplace(std::move(key), clip);
    return clip;
}

std::shared_ptr<SoundClip> SoundDevice::OpenClip(std::string name, const std::filesystem::path& path) {
    auto length = ClipLength(path);
    if (!length) return nullptr;
    return std::make_shared<SoundClip>(std::move(name), path, *length);
}

VoiceId SoundDevice::CreateVoice() {
    VoiceId id;
    if (!freeVoices_.empty()) {
        id = freeVoices_.back();
        freeVoices_.pop_back();
    } else {
        id = static_cast<VoiceId>(voices_.size());
        voices_.emplace_back();
    }
    voices_[id] = VoiceState{};
    voices_[id].inUse = true;
    return id;
}

void SoundDevice::DestroyVoice(VoiceId id) {
    VoiceState* v = mutableVoice(id);
    // A second destroy finds inUse false and ends here, so an id cannot enter the free list twice.
    if (!v) return;
    // Stopped before the reset, while OnStop can still see the clip and the stream flag.
    Stop(id);
    *v = VoiceState{};
    freeVoices_.push_back(id);
}

VoiceState* SoundDevice::mutableVoice(VoiceId id) {
    if (id == 0 || id >= voices_.size() || !voices_[id].inUse) return nullptr;
    return &voices_[id];
}

const VoiceState* SoundDevice::voice(VoiceId id) const {
    if (id == 0 || id >= voices_.size() || !voices_[id].inUse) return nullptr;
    return &voices_[id];
}

void SoundDevice::SetClip(VoiceId id, std::shared_ptr<SoundClip> clip) {
    VoiceState* v = mutableVoice(id);
    // Setting the same clip again lets it play on.
    if (!v || v->clip == clip) return;
    Stop(id);
    v->clip = std::move(clip);
}

void SoundDevice::SetVolume(VoiceId id, float volume) {
    VoiceState* v = mutableVoice(id);
    if (!v) return;
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    if (v->playing) OnVolume(id, *v);
}

void SoundDevice::SetMasterVolumes(float effects, float music) {
    effectsVolume_ = std::clamp(effects, 0.0f, 1.0f);
    musicVolume_ = std::clamp(music, 0.0f, 1.0f);
    for (VoiceId id = 1; id < voices_.size(); ++id)
        if (voices_[id].inUse && voices_[id].playing) OnVolume(id, voices_[id]);
}

void SoundDevice::SetLoop(VoiceId id, bool loop) {
    if (VoiceState* v = mutableVoice(id)) v->loop = loop;
}

void SoundDevice::SetStream(VoiceId id, bool stream) {
    VoiceState* v = mutableVoice(id);
    if (!v || v->stream == stream) return;
    // Has to precede the change, as OnStop must see the kind of playback that was started.
    Stop(id);
    v->stream = stream;
}

void SoundDevice::Play(VoiceId id) {
    VoiceState* v = mutableVoice(id);
    if (!v || !v->clip) return;
    // Resuming keeps the position; any other Play starts from 0.
    if (v->playing && v->paused) {
        v->paused = false;
        OnResume(id, *v);
        return;
    }
    if (v->playing) OnStop(id, *v);
    // One stream plays at a time: the others, paused ones included, are stopped before this one
    // starts.
    if (v->stream)
        for (VoiceId other = 1; other < voices_.size(); ++other)
            if (other != id && voices_[other].inUse && voices_[other].stream) Stop(other);
    v->playing = true;
    v->paused = false;
    v->position = 0;
    OnStart(id, *v);
}

void SoundDevice::Pause(VoiceId id) {
    VoiceState* v = mutableVoice(id);
    if (!v || !v->playing || v->paused) return;
    v->paused = true;
    OnPause(id, *v);
}

void SoundDevice::Stop(VoiceId id) {
    VoiceState* v = mutableVoice(id);
    if (!v || !v->playing) return;
    OnStop(id, *v);
    v->playing = false;
    v->paused = false;
    v->position = 0;
}

double SoundDevice::position(VoiceId id) const {
    const VoiceState* v = voice(id);
    return v ? v->position : 0;
}

std::vector<VoiceId> SoundDevice::PlayingVoices() const {
    std::vector<VoiceId> out;
    for (VoiceId id = 1; id < voices_.size(); ++id)
        if (voices_[id].inUse && voices_[id].playing && !voices_[id].paused) out.push_back(id);
    return out;
}

void SoundDevice::Advance(VoiceId id, double dt) {
    VoiceState* v = mutableVoice(id);
    if (!v || !v->playing || v->paused) return;
    OnAdvance(id, *v);
    const double length = v->clip->length();
    v->position += dt;
    if (v->loop) {
        // With a length of 2 s, 1.9 plus 0.3 wraps to 0.2; a zero length is left out because fmod
        // would give NaN.
        if (length > 0) v->position = std::fmod(v->position, length);
    } else if (v->position >= length || !StillSounding(id, *v)) {
        // Reached when the clock passes the length or the device falls silent sooner.
        v->playing = false;
        v->position = 0;
        OnStop(id, *v);
    }
}

}  // namespace engine
