// One action's description from the table, and the live handle of one playing of it.
#pragma once

#include "audio/audio_action_clip.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
}

class AudioAction : public std::enable_shared_from_this<AudioAction> {
public:
    enum class PlayType : std::int32_t { InTurn = 0, AllInOnce = 1, Random = 2 };

    // A source this handle started, with the playing it started: a pooled source may have
    // been recycled and started by someone else since, and must then be left alone.
    struct PlayedSource {
        engine::AudioSource* source = nullptr;
        std::uint64_t serial = 0;
        bool stillOurs() const;
    };

    bool isBackground = false;
    PlayType playType = PlayType::InTurn;
    std::vector<AudioActionClip> clips;
    std::vector<PlayedSource> sources;

    // Starts it; returns itself.
    std::shared_ptr<AudioAction> InvokeAction();
    // Stops what this handle started.
    void Stop();
    std::shared_ptr<AudioAction> StopAndPlay();
    // Same clip entries, flag and play type; nothing playing.
    std::shared_ptr<AudioAction> Clone() const;
    // Becomes a fresh, idle copy of `entry`, keeping its own storage.
    void CopyFrom(const AudioAction& entry);

    bool sequenceRunning() const;

private:
    // Plays `self->clips` one after another; they stay as they are while it runs, since the
    // routine's hold on the handle keeps it from being reused.
    static engine::Routine RunInTurn(std::shared_ptr<AudioAction> self);

    engine::RoutineId sequence_;
};
