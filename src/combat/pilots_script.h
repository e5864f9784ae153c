// The pilot of an enemy vehicle: one of the figures below it (named by number) is shown, and
// when the vehicle goes its pilot's body is thrown from where it was.
#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"

#include <string>

class PilotsScript : public engine::Component {
public:
    bool Randomize = true;
    int CharacterNum = 0;

    // Shows one figure chosen at random.
    void SetCharacter();
    // The scrap piece of the shown figure's body.
    std::string ScrapName() const { return "Dead_" + std::to_string(CharacterNum) + "_1"; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Random random_;
};
