// Every text of the upgrades area fits its box in English, Ukrainian and Russian, with the panels
// showing their longest contents: every level from the first to the top, and each premium vehicle.
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "garage/texts_fit.h"
#include "garage/upgrades_fixture.h"

namespace {

TEST_F(UpgradesTest, EveryTextFitsItsBoxInEveryLanguage) {
    engine::OffscreenPlatform offscreen(engine(), 1280, 720);
    shop.gun = {9999, 9999, 9999, 9999, 9999, -1};
    std::vector<CarController*> premium;
    for (int vehicle = 1; vehicle <= 4; ++vehicle)
        premium.push_back(MakeCar(vehicle, {10.0f * static_cast<float>(vehicle), 5}));
    for (const char* lang : {"en", "uk", "ru"}) {
        ASSERT_TRUE(engine().localization().SetLanguage(lang));
        UpgradesView& view = BuildRealView();
        MakeModel(view);
        for (int level = 0; level <= UpgradesModel::kMaxLevel; ++level) {
            Progress::Player().gunActLev = level;
            Progress::GetCar(0) = {level, level, level, level};
            model->RefreshUpgrades();
            const std::string state = std::string(lang) + " level " + std::to_string(level);
            ExpectTextsFit(view.gameObject(), offscreen.backend(), state);
        }
        for (CarController* vehicle : premium) {
            for (bool superGun : {false, true}) {
                Progress::premium().superGunEquiped = superGun;
                model->ChangeCar(vehicle);
                model->SetSuperCarUpgrades(true);
                ExpectTextsFit(view.gameObject(), offscreen.backend(),
                               std::string(lang) + " vehicle " + vehicle->gameObject().name());
            }
        }
        Progress::premium().superGunEquiped = false;
    }
    engine().localization().SetLanguage("en");
}

}  // namespace
