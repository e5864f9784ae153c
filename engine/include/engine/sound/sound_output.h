// The running engine's sound device: the mixer when a window runs and an audio device opens,
// otherwise the silent device that only keeps the play state.
#pragma once

#include "engine/sound/sound_device.h"

#include <memory>

namespace engine {

// Made on first use: silent when headless; otherwise the mixer, or after one warning the
// silent device when no audio device opens.
SoundDevice& Sound();
// Replaces the device (tests, a forced backend); the old one's voices are gone.
void SetSound(std::unique_ptr<SoundDevice> device);
// Opens the mixer; null (with one warning) when no audio device is present.
std::unique_ptr<SoundDevice> OpenMixerDevice();

}  // namespace engine
