// Every text of the upgrades area fits its box in English, Ukrainian and Russian, with the panels
// showing their longest contents: every level from the first to the top, and each premium vehicle.
#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/render/render_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "garage/upgrades_fixture.h"

#include <cmath>

namespace {

class UpgradesTextsFitTest : public UpgradesTest {
protected:
    UpgradesTextsFitTest() : offscreen(engine(), 1280, 720) {}

    // The texts under the area as the given state shows them, each against its box.
    void ExpectAllFit(const UpgradesView& view, const std::string& state) {
        std::vector<engine::Text*> texts;
        view.gameObject().GetComponentsInChildren(texts, true);
        ASSERT_FALSE(texts.empty());
        engine::RenderBackend& backend = offscreen.backend();
        const auto& font = engine::Engine::Get().render().fonts().Default();
        for (engine::Text* text : texts) {
            if (text->text().empty()) continue;
            const engine::Rect box = engine::RectOf(text->gameObject()).rect();
            const int size = static_cast<int>(std::lround(text->fontSize));
            const engine::TextureId texture =
                backend.RenderText(text->text(), font, size, text->wrap ? static_cast<int>(std::lround(box.width)) : 0);
            ASSERT_NE(texture, 0u) << text->text();
            const engine::TextureSize drawn = backend.SizeOf(texture);
            backend.DestroyTexture(texture);
            const std::string where = state + ": \"" + text->text() + "\" in " + text->gameObject().name();
            EXPECT_LE(drawn.width, box.width + 0.5f) << where;
            EXPECT_LE(drawn.height, box.height + 0.5f) << where;
        }
    }

    engine::OffscreenPlatform offscreen;
};

TEST_F(UpgradesTextsFitTest, EveryTextFitsItsBoxInEveryLanguage) {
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
            ExpectAllFit(view, std::string(lang) + " level " + std::to_string(level));
        }
        for (CarController* vehicle : premium) {
            for (bool superGun : {false, true}) {
                Progress::premium().superGunEquiped = superGun;
                model->ChangeCar(vehicle);
                model->SetSuperCarUpgrades(true);
                ExpectAllFit(view, std::string(lang) + " vehicle " + vehicle->gameObject().name());
            }
        }
        Progress::premium().superGunEquiped = false;
    }
    engine().localization().SetLanguage("en");
}

}  // namespace
