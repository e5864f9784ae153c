// What the clothes area's buttons ask of its model.
#pragma once

#include <string_view>

class ICustomizationController {
public:
    virtual ~ICustomizationController() = default;

    virtual void OnHatsClick() = 0;
    virtual void OnJacketsClick() = 0;
    virtual void OnStrapsClick() = 0;
    virtual void OnPantsClick() = 0;
    virtual void OnShoesClick() = 0;
    // `index` is the item button's object name, "1" to "5".
    virtual void OnHatItemClick(std::string_view index) = 0;
    virtual void OnJacketItemClick(std::string_view index) = 0;
    virtual void OnStrapItemClick(std::string_view index) = 0;
    virtual void OnPantsItemClick(std::string_view index) = 0;
    virtual void OnShoesItemClick(std::string_view index) = 0;
    // `index` is the show button's object name, "1" to "5".
    virtual void OnShowHatsClick(std::string_view index) = 0;
    virtual void OnShowJacketClick(std::string_view index) = 0;
    virtual void OnShowStrapsClick(std::string_view index) = 0;
    virtual void OnShowPantsClick(std::string_view index) = 0;
    virtual void OnShowShoesClick(std::string_view index) = 0;
    // Escape in an item panel: back to the kinds, as the garage's clothes button does.
    virtual void OnItemsBackClick() = 0;
};
