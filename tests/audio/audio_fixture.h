// A headless engine, so a fresh silent sound device, a clean player and table.
#pragma once

#include "audio/audio.h"
#include "audio/audio_action_manager.h"
#include "audio/audio_manager.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_output.h"
#include "engine/engine_fixture.h"

#include <memory>
#include <string>

using Vantiro::Audio::AudioManager;

// Helpers that build clips and actions in code and read what is heard from the sound device
// itself, not from the player's own records.
class AudioTest : public EngineTest {
protected:
    // Each call makes a new clip object, even for a name used before; a test that needs the same
    // clip twice must keep the pointer.
    static std::shared_ptr<engine::SoundClip> Clip(std::string name, double seconds = 1.0) {
        return std::make_shared<engine::SoundClip>(std::move(name), "", seconds);
    }

    // The action is only filled in here; nothing sounds until the test calls InvokeAction.
    static std::shared_ptr<AudioAction> Action(AudioAction::PlayType type, std::vector<AudioActionClip> clips,
                                               bool background = false) {
        auto action = std::make_shared<AudioAction>();
        action->playType = type;
        action->clips = std::move(clips);
        action->isBackground = background;
        return action;
    }

    AudioManager& player() { return AudioManager::instance(); }

    // Names of the clips now audible, sorted.
    std::vector<std::string> Audible() const {
        std::vector<std::string> names;
        auto& device = engine::Sound();
        // A clip playing on two voices is listed twice, so the size of the result counts copies.
        for (engine::VoiceId id : device.PlayingVoices()) names.push_back(device.voice(id)->clip->name());
        std::sort(names.begin(), names.end());
        return names;
    }
};
