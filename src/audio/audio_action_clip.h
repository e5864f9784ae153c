// One clip of an audio action, with its own volume and loop flag.
#pragma once

#include "engine/sound/sound_clip.h"

#include <memory>

struct AudioActionClip {
    std::shared_ptr<engine::SoundClip> clip;
    bool loop = false;
    float volume = 1;
    bool operator==(const AudioActionClip&) const = default;
};
