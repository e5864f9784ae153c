// Shrinks a panel (never grows it) so that it keeps clear of what stands above and below it in
// its canvas: on a wide, short window the canvas has less height than the panel was laid out for.
#pragma once

#include "engine/core/component.h"

class FitHeight : public engine::Component {
public:
    // Canvas units kept free above and below the panel.
    float above = 0;
    float below = 0;

    void LateUpdate() override;
};
