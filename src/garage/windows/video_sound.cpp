/*
 * Reads both paused flags before pausing anything and captures them by value, so the returned call
 * can run long after this function ends.
 */
#include "garage/windows/video_sound.h"

#include "audio/audio.h"

std::function<void()> PauseSoundForVideo() {
    const bool pauseSound = !Audio::paused(), pauseMusic = !Audio::pausedBackground();
    if (pauseSound) Audio::Pause();
    if (pauseMusic) Audio::PauseBackgroundMusic();
    return [pauseSound, pauseMusic] {
        if (pauseSound) Audio::Resume();
        if (pauseMusic) Audio::ResumeBackgroundMusic();
    };
}
