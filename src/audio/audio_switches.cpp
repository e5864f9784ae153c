#include "audio/audio_switches.h"

#include "audio/audio.h"
#include "progress/progress.h"

void ApplyStoredAudioSwitches() {
    const Progress::Settings& settings = Progress::settings();
    Audio::SetMusicEnabled(settings.isMusic);
    Audio::SetSoundEnabled(settings.isSound);
}
