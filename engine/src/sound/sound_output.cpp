#include "engine/sound/sound_output.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

std::unique_ptr<SoundDevice>& Current() {
    static std::unique_ptr<SoundDevice> device;
    return device;
}

}  // namespace

SoundDevice& Sound() {
    auto& device = Current();
    if (!device) {
        const bool headless = !Engine::Exists() || Engine::Get().application().headless;
        if (!headless) device = OpenMixerDevice();
        if (!device) device = std::make_unique<SoundDevice>();
    }
    return *device;
}

void SetSound(std::unique_ptr<SoundDevice> device) { Current() = std::move(device); }

}  // namespace engine
