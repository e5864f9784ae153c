// The buttons a --press run presses, by object name, one after the other: each once it has stood
// ready to be pressed for a moment, with a short pause between them, so that panels finish moving
// as they would for a player.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <vector>

class ScriptedPresses : public engine::Component {
public:
    static constexpr const char* kObjectName = "_scriptedPresses";
    // Frames between two presses (panel motions last about a quarter of a second).
    static constexpr int kPauseFrames = 40;
    // A button that never comes is given up after this many frames, with a warning.
    static constexpr int kGiveUpFrames = 1800;

    // Lives across scene loads; `names` in order.
    static ScriptedPresses& Create(std::vector<std::string> names);
    static ScriptedPresses* current();

    // Every press done (or given up) and the pause after the last one over.
    bool settled() const { return next_ >= names_.size() && wait_ <= 0; }

    void Update() override;

private:
    std::vector<std::string> names_;
    std::size_t next_ = 0;
    int wait_ = kPauseFrames;
    int waited_ = 0;
    int ready_ = 0;
};
