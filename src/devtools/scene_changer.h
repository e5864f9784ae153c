// Scene switching for the developer test scenes: back to the list of test scenes, or on to the
// next test scene of the list (after the last, the first).
#pragma once

#include "engine/core/component.h"

#include <string>

class SceneChanger : public engine::Component {
public:
    std::string backScene;

    void Back();
    void Next();

    void Awake() override;
};
