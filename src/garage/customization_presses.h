// The clothes area's presses by kind: which of the controller's per-kind operations a kind's
// button, item button or show button calls.
#pragma once

#include "garage/customization_model.h"

#include <string_view>

void PressKind(ICustomizationController& controller, CustomizationModel::CustomType type);
// `name` is the button's object name, "1" to "5".
void PressItem(ICustomizationController& controller, CustomizationModel::CustomType type, std::string_view name);
void PressShow(ICustomizationController& controller, CustomizationModel::CustomType type, std::string_view name);
