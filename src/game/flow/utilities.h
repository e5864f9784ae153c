// Host of small timed routines that any screen may start, and the level-number helper.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <span>

namespace engine {
class Animation;
}

class Utilities : public engine::Component {
public:
    // Packs hold 9 levels; both numbers start at 1.
    static int LevelNumberGlobal(int level, int pack) { return level + 9 * pack - 9; }

    // A running routine that ends once `time` real seconds have passed; works while the game is paused.
    static engine::RoutineId WaitForRealSeconds(float time);
    // Invokes `action` after `time` seconds of game time.
    void RunAfterTime(float time, std::function<void()> action);

    // Plays the player's own clip (the one it plays when shown, else its first) forwards or
    // backwards; a null player, or one without clips, is passed over.
    static void RunActor(engine::Animation* animation, bool isForward);
    static void RunActor(std::span<engine::Animation* const> animations, bool isForward);

    // Made on first use as "_utilities" in the current scene; goes with that scene.
    static Utilities& instance();

private:
    static engine::Routine RealSecondsRoutine(float time);
    static engine::Routine AfterTimeRoutine(float time, std::function<void()> action);
};
