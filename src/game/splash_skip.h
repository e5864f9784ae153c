// A returning player's short start: the logo plays briefly, and any key, click, touch or pad
// button cuts it and the splash's waits. A first start plays the logo once in full.
#pragma once

#include "engine/core/component.h"

#include <vector>

namespace engine {
class GameObject;
}

class AlphaActor;
class StartUpLoader;

class SplashSkip : public engine::Component {
public:
    // The logo's fade for a returning player, in seconds: in, hold, out.
    static constexpr float kShortIn = 0.15f, kShortStay = 0.1f, kShortOut = 0.15f;

    StartUpLoader* loader = nullptr;
    AlphaActor* logo = nullptr;
    // The consent and age windows: while one is open the keys are its own.
    std::vector<engine::GameObject*> questions;

    // Whether this start is a returning player's, known before start-up records the version.
    bool returning() const { return returning_; }

    void Awake() override;
    void Update() override;

private:
    bool returning_ = false;
    bool asked_ = false;  // a question was open at the last look
};
