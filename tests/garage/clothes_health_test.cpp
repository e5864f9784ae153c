// What the garage puts on the driver is what the next race's driver wears and gains health from.
#include "combat/driver_fixture.h"
#include "garage/customization_model.h"
#include "garage/fake_customization_view.h"
#include "garage/garage_fixture.h"
#include "progress/config.h"
#include "progress/player_data.h"
#include "progress/player_values.h"
#include "progress/progress.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CustomType = CustomizationModel::CustomType;

// Joins the garage's model and the race's driver through the same Progress: the model writes what
// is worn, and a driver built afterwards takes its health from it.
class ClothesHealthTest : public DriverTest {
protected:
    ClothesHealthTest() {
        logic = engine::GameObject::Create("GarageLogic")->AddComponent<RecordingGarageLogic>();
        // Cheap enough that coins play no part: five buys cost 50 of 1000.
        for (std::vector<int>* prices : {&shop.hat, &shop.jacket, &shop.strap, &shop.pants, &shop.shoes})
            *prices = {10, 10, 10, 10, 10};
        Progress::game().currency = 1000;
        model = std::make_unique<CustomizationModel>(view, *logic, Progress::Player(), Progress::game(), shop, [] {});
    }

    // Builds a driver anew for each reading, so that it picks up the clothes as they are now. The
    // health is copied out before the driver is destroyed, and one frame lets the destruction
    // finish before the next driver is made.
    float HealthOfTheNextDriver() {
        PlayerController* driver = DriverOnFoot();
        const float health = driver->HealthModule()._Barrel().MaxValue;
        engine::Destroy(&driver->gameObject());
        Frames(1);
        return health;
    }

    // Declared before the model, which is built on it, and so destroyed after it.
    FakeCustomizationView view;
    GarageShopData shop;
    RecordingGarageLogic* logic = nullptr;
    std::unique_ptr<CustomizationModel> model;
};

TEST_F(ClothesHealthTest, EachKindPutOnAddsItsBonusAndTakenOffAddsNothing) {
    // The expected numbers come from the configuration itself, so the test holds when the balance
    // changes.
    const auto settings = Config::Load<PlayerData>("PlayerSettings");
    const float base = Config::Load<PlayerValues::PlayerStartData>("PlayerStartValue")._health.BaseValue;
    struct Case {
        void (CustomizationModel::*open)();
        void (CustomizationModel::*press)(std::string_view);
        float bonus;
    };
    const Case cases[] = {
        {&CustomizationModel::OnHatsClick, &CustomizationModel::OnHatItemClick, settings.Hat},
        {&CustomizationModel::OnJacketsClick, &CustomizationModel::OnJacketItemClick, settings.Jacket},
        {&CustomizationModel::OnStrapsClick, &CustomizationModel::OnStrapItemClick, settings.Strap},
        {&CustomizationModel::OnPantsClick, &CustomizationModel::OnPantsItemClick, settings.Pants},
        {&CustomizationModel::OnShoesClick, &CustomizationModel::OnShoesItemClick, settings.Footwear},
    };
    float worn = 0;
    for (std::size_t kind = 0; kind < std::size(cases); ++kind) {
        const Case& c = cases[kind];
        // With a bonus of zero the health check would pass even if the item did nothing.
        ASSERT_GT(c.bonus, 0) << "kind " << kind;
        (model.get()->*c.open)();
        (model.get()->*c.press)("3");  // bought and put on
        // The kinds add up: after the second one the driver has the base, the hat's and the
        // jacket's bonus.
        worn += c.bonus;
        EXPECT_FLOAT_EQ(HealthOfTheNextDriver(), base + worn) << "kind " << kind;
    }
    (model.get()->*cases[1].press)("3");  // the jacket off
    // Only the jacket's bonus goes, although the shoes were the kind opened last.
    EXPECT_FLOAT_EQ(HealthOfTheNextDriver(), base + worn - settings.Jacket);
}

}  // namespace
