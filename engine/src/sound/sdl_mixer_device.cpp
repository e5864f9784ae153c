#include "engine/sound/sdl_mixer_device.h"

#include "engine/core/log.h"
#include "engine/sound/clip_length.h"
#include "engine/sound/sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Music starts and stops over a few hundredths of a second instead of on a hard edge.
constexpr int kMusicFadeInMs = 250;
constexpr int kMusicFadeOutMs = 150;

// The clip's samples are read on its first playing, so a table naming every clip costs no
// memory for the ones never heard; music is opened as a stream and never held whole.
class MixerClip final : public SoundClip {
public:
    using SoundClip::SoundClip;
    ~MixerClip() override {
        if (chunk_) Mix_FreeChunk(chunk_);
        if (music_) Mix_FreeMusic(music_);
    }
    Mix_Music* music() {
        if (!music_ && !failed_) {
            music_ = Mix_LoadMUS(path().string().c_str());
            if (!music_) {
                failed_ = true;
                Log::Warning(fmt::format("Sound clip \"{}\" is unreadable: {}", name(), Mix_GetError()));
            }
        }
        return music_;
    }
    Mix_Chunk* chunk() {
        if (!chunk_ && !failed_) {
            chunk_ = Mix_LoadWAV(path().string().c_str());
            if (!chunk_) {
                failed_ = true;
                Log::Warning(fmt::format("Sound clip \"{}\" is unreadable: {}", name(), Mix_GetError()));
            }
        }
        return chunk_;
    }

private:
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    bool failed_ = false;
};

// The sound servers first, then the cards themselves; never "disk" (it writes a file) or "dummy".
constexpr std::string_view kDriverOrder[] = {"pipewire", "pulseaudio", "alsa"};

// ALSA without a card prints a dozen lines of errors on its way to failing, so it is only tried
// when the kernel lists a card.
bool HasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

bool DriverOffered(std::string_view driver) {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (driver == SDL_GetAudioDriver(i)) return true;
    return false;
}

// Opens the mixer on the audio subsystem as it is now initialised; false with the reason.
bool OpenMixer(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open(std::string& error) {
    bool opened = false;
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) {
        opened = OpenMixer(error);
    } else {
        error = "no sound server or sound card";
        for (std::string_view driver : kDriverOrder) {
            if (!DriverOffered(driver) || (driver == "alsa" && !HasSoundCard())) continue;
            SDL_SetHint(SDL_HINT_AUDIODRIVER, std::string(driver).c_str());
            std::string reason;
            if ((opened = OpenMixer(reason))) break;
            error = std::string(driver) + ": " + reason;
        }
    }
    if (!opened) return nullptr;
    // The music is Ogg Vorbis; without the decoder the game plays on with its effects alone.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(fmt::format("The sound mixer reads no Ogg Vorbis ({}); the music stays silent", Mix_GetError()));
    auto device = std::unique_ptr<SdlMixerDevice>(new SdlMixerDevice());
    device->channels_ = Mix_AllocateChannels(64);
    return device;
}

SdlMixerDevice::~SdlMixerDevice() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundClip> SdlMixerDevice::OpenClip(std::string name, const std::filesystem::path& path) {
    auto length = ClipLength(path);
    if (!length) return nullptr;
    return std::make_shared<MixerClip>(std::move(name), path, *length);
}

int SdlMixerDevice::ChannelOf(VoiceId id) {
    if (id >= channelOfVoice_.size()) channelOfVoice_.resize(id + 1, -1);
    int& channel = channelOfVoice_[id];
    if (channel < 0) {
        // Voices are reused by the device, so a voice id keeps its channel for good.
        if (static_cast<int>(id) > channels_) channels_ = Mix_AllocateChannels(static_cast<int>(id) * 2);
        channel = static_cast<int>(id) - 1;
    }
    return channel;
}

void SdlMixerDevice::StartStream(VoiceId id, const VoiceState& v) {
    auto* clip = static_cast<MixerClip*>(v.clip.get());
    Mix_Music* music = clip ? clip->music() : nullptr;
    if (!music) return;
    Mix_VolumeMusic(MixVolume(HeardVolume(v)));
    if (Mix_FadeInMusic(music, v.loop ? -1 : 1, kMusicFadeInMs) == 0) streamVoice_ = id;
}

void SdlMixerDevice::OnStart(VoiceId id, const VoiceState& v) {
    if (v.stream) {
        if (Mix_PlayingMusic()) {
            waitingStream_ = id;
            return;
        }
        StartStream(id, v);
        return;
    }
    auto* clip = static_cast<MixerClip*>(v.clip.get());
    Mix_Chunk* chunk = clip ? clip->chunk() : nullptr;
    if (!chunk) return;
    const int channel = ChannelOf(id);
    Mix_Volume(channel, MixVolume(HeardVolume(v)));
    Mix_PlayChannel(channel, chunk, v.loop ? -1 : 0);
}

void SdlMixerDevice::OnAdvance(VoiceId id, const VoiceState& v) {
    if (id != waitingStream_ || Mix_PlayingMusic()) return;
    waitingStream_ = 0;
    StartStream(id, v);
}

void SdlMixerDevice::OnPause(VoiceId id, const VoiceState& v) {
    if (!v.stream) Mix_Pause(ChannelOf(id));
    else if (streamVoice_ == id) Mix_PauseMusic();
}

void SdlMixerDevice::OnResume(VoiceId id, const VoiceState& v) {
    if (!v.stream) Mix_Resume(ChannelOf(id));
    else if (streamVoice_ == id) Mix_ResumeMusic();
}

void SdlMixerDevice::OnStop(VoiceId id, const VoiceState& v) {
    if (!v.stream) {
        Mix_HaltChannel(ChannelOf(id));
    } else if (streamVoice_ == id) {
        // A paused stream would never finish its fade.
        if (Mix_PausedMusic()) Mix_HaltMusic();
        else Mix_FadeOutMusic(kMusicFadeOutMs);
        streamVoice_ = 0;
    } else if (waitingStream_ == id) {
        waitingStream_ = 0;
    }
}

void SdlMixerDevice::OnVolume(VoiceId id, const VoiceState& v) {
    if (!v.stream) Mix_Volume(ChannelOf(id), MixVolume(HeardVolume(v)));
    else if (streamVoice_ == id) Mix_VolumeMusic(MixVolume(HeardVolume(v)));
}

bool SdlMixerDevice::StillSounding(VoiceId id, const VoiceState& v) {
    if (v.stream) return waitingStream_ == id || (streamVoice_ == id && Mix_PlayingMusic() != 0);
    return Mix_Playing(ChannelOf(id)) != 0;
}

std::unique_ptr<SoundDevice> OpenMixerDevice() {
    std::string error;
    auto device = SdlMixerDevice::Open(error);
    if (!device) Log::Warning(fmt::format("No audio device ({}); the game plays on without sound", error));
    return device;
}

}  // namespace engine
