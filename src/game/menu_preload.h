// Loads the menu's pictures while the start-up logo holds at full colour, where a long frame shows
// nothing, so that the menu's first frame does not wait for them.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Image;
}

class MenuPreload : public engine::Component {
public:
    engine::Image* logo = nullptr;

    void Update() override;
};
