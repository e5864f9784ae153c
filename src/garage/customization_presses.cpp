/*
 * Translates a clothes kind into the controller's method for that kind, so that buttons wired in a
 * loop can share one handler. The functions keep no state, and a value outside the five kinds
 * calls nothing.
 */
#include "garage/customization_presses.h"

using CustomType = CustomizationModel::CustomType;

// A new kind needs a case here and in the two switches below, or its presses are dropped silently.
void PressKind(ICustomizationController& c, CustomType type) {
    switch (type) {
        case CustomType::hats: c.OnHatsClick(); break;
        case CustomType::jackets: c.OnJacketsClick(); break;
        case CustomType::belts: c.OnStrapsClick(); break;
        case CustomType::pants: c.OnPantsClick(); break;
        case CustomType::shoes: c.OnShoesClick(); break;
    }
}

// The name goes through unparsed; the model turns it into an index and ignores names it cannot
// use.
void PressItem(ICustomizationController& c, CustomType type, std::string_view name) {
    switch (type) {
        case CustomType::hats: c.OnHatItemClick(name); break;
        case CustomType::jackets: c.OnJacketItemClick(name); break;
        case CustomType::belts: c.OnStrapItemClick(name); break;
        case CustomType::pants: c.OnPantsItemClick(name); break;
        case CustomType::shoes: c.OnShoesItemClick(name); break;
    }
}

void PressShow(ICustomizationController& c, CustomType type, std::string_view name) {
    switch (type) {
        case CustomType::hats: c.OnShowHatsClick(name); break;
        case CustomType::jackets: c.OnShowJacketClick(name); break;
        case CustomType::belts: c.OnShowStrapsClick(name); break;
        case CustomType::pants: c.OnShowPantsClick(name); break;
        case CustomType::shoes: c.OnShowShoesClick(name); break;
    }
}
