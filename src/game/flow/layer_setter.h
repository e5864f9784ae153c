// Puts every renderer of an object and its descendants, inactive ones too, on one sorting layer and order.
#pragma once

#include "engine/core/component.h"

#include <string>

class LayerSetter : public engine::Component {
public:
    std::string Layer = "Default";
    int Depth = 0;

    void Start() override;
};
