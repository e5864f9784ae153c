// The debug read-out of the fuel store: "fuel: <total> <countdown>" in black at the left edge,
// a tenth of the screen down, sized in proportion to the screen.
#pragma once

#include "engine/core/component.h"

#include <string>

namespace engine {
class Canvas;
class Text;
}  // namespace engine

class FuelReadout : public engine::Component {
public:
    // A screen overlay on a new child of `parent`.
    static FuelReadout* Create(engine::GameObject& parent);

    void LateUpdate() override;

    const engine::Text* label() const { return label_; }

private:
    engine::Canvas* canvas_ = nullptr;
    engine::Text* label_ = nullptr;
    int shownEnergy_ = -1;
    std::string shownTimer_;
};
