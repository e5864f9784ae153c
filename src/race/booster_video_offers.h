// Which of the booster panel's video offers show: while the panel offers boosters before the
// start, a booster with no stock left and room for another charge offers one charge for a video.
#pragma once

#include "engine/core/component.h"

class IGUIBoosterPanel;

class BoosterVideoOffers : public engine::Component {
public:
    IGUIBoosterPanel* panel = nullptr;

    void LateUpdate() override;
};
