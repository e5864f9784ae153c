// A clothes area on a headless engine: the model over a view (the fake one unless a test builds
// the real area), a price table of 100 to 500 coins per kind and 1000 coins in hand.
#pragma once

#include "engine/engine_fixture.h"
#include "garage/customization_model.h"
#include "garage/customization_presses.h"
#include "garage/garage_fixture.h"
#include "garage/i_customization_controller.h"
#include "garage/shop_data.h"
#include "progress/progress.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ClothesTest : public EngineTest {
protected:
    using CustomType = CustomizationModel::CustomType;
    static constexpr CustomType kKinds[] = {CustomType::hats, CustomType::jackets, CustomType::belts,
                                            CustomType::pants, CustomType::shoes};

    ClothesTest() {
        logic = engine::GameObject::Create("GarageLogic")->AddComponent<RecordingGarageLogic>();
        for (std::vector<int>* prices : {&shop.hat, &shop.jacket, &shop.strap, &shop.pants, &shop.shoes})
            *prices = {100, 200, 300, 400, 500, GarageShopData::kNoPrice};
        Progress::game().currency = 1000;
    }

    void Open(ICustomizationView& view) {
        model = std::make_unique<CustomizationModel>(view, *logic, Progress::Player(), Progress::game(), shop,
                                                     [this] { ++coinTexts; });
    }

    ICustomizationController& controller() { return *model; }

    // The kind's button, then its item (0 to 4) by the button's name.
    void OpenKind(CustomType type) { PressKind(controller(), type); }
    void PressItem(CustomType type, int item) { ::PressItem(controller(), type, std::to_string(item + 1)); }
    void PressShow(CustomType type, int item) { ::PressShow(controller(), type, std::to_string(item + 1)); }

    static std::array<bool, 5>& Owned(CustomType type) {
        Progress::PlayerUpgrades& p = Progress::Player();
        std::array<bool, 5>* owned[] = {&p.bougthHats, &p.bougthJackets, &p.bougthStraps, &p.bougthPants, &p.bougthShoes};
        return *owned[static_cast<int>(type)];
    }
    static int& Equipped(CustomType type) {
        Progress::PlayerUpgrades& p = Progress::Player();
        int* equipped[] = {&p.hatActLev, &p.jacketActLev, &p.strapActLev, &p.pantsActLev, &p.shoesActLev};
        return *equipped[static_cast<int>(type)];
    }

    GarageShopData shop;
    RecordingGarageLogic* logic = nullptr;
    std::unique_ptr<CustomizationModel> model;
    int coinTexts = 0;
};
