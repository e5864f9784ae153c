// The driver's model in the garage and the menus: wears what was bought, and poses one skin
// clip at a time for the garage's previews.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string_view>

class Car2DAnimatorSkiner;

class PlayerShopSkiner : public engine::Component {
public:
    void UpdatePlayerSettings();
    void ChangeSkin(int progres, std::string_view name);

    void Start() override;

private:
    Car2DAnimatorSkiner& Skin();
    engine::Ref<Car2DAnimatorSkiner> _skinerModule;
};
