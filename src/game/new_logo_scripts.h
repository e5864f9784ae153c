// The logo animation's end: on to the menu.
#pragma once

#include "engine/core/component.h"

class StartUpLoader;

class NewLogoScripts : public engine::Component {
public:
    StartUpLoader* _startUpLoader = nullptr;
    void Next();
};
