/*
 * Gives free-function access to the sound device held by the Engine singleton.
 */
#include "engine/sound/sound_output.h"

#include "engine/core/engine.h"

namespace engine {

SoundDevice& Sound() { return Engine::Get().sound(); }

void SetSound(std::unique_ptr<SoundDevice> device) { Engine::Get().SetSound(std::move(device)); }

}  // namespace engine
