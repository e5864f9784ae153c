// One sector of the fortune wheel: what it pays. It sits on the sector's object of the wheel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string_view>

class FortuneBase;

class FortuneSector : public engine::Component {
public:
    enum class SectorType { Coins = 0, Berserk = 1, Repair = 2, Revive = 3 };

    static std::string_view NameOf(SectorType type);

    // The wheel it belongs to.
    engine::Ref<FortuneBase> fortune;
    // The sector's drawing, turning with the wheel.
    engine::Ref<engine::GameObject> staticPart;
    SectorType sectorType = SectorType::Coins;
    // Coins paid by a Coins sector; a booster sector pays one booster whatever it says.
    int amount = 0;
};
