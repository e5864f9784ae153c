// A destroyed vehicle leaves its wreck: its own scraps thrown from where it stood, and the red
// explosion there.
#include "car_fixture.h"

#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Drawing(const PoolScrapsDynamic::ScrapDynamic& piece) {
    const engine::Sprite* sprite = piece.sprite ? piece.sprite->sprite() : nullptr;
    return sprite ? sprite->name : "(none)";
}

TEST_F(CarTest, ADestroyedVehicleThrowsItsOwnScrapsAndExplodesWhereItStood) {
    struct Case {
        int vehicle;
        std::vector<std::string> drawings;  // in any order
    };
    const Case cases[] = {
        {0, {"scrap_02_metal", "scrap_03_tyre", "scrap_04_rust_panel", "scrap_04_rust_panel"}},
        {1, {"scrap_02_metal", "scrap_03_tyre", "scrap_03_tyre", "scrap_04_rust_panel"}},
        {2, {"scrap_02_metal", "scrap_03_tyre", "scrap_04_rust_panel"}},
        {3, {"scrap_02_metal", "scrap_03_tyre", "scrap_04_rust_panel", "scrap_04_rust_panel"}},
        {4, {"scrap_02_metal", "scrap_05_bone", "scrap_05_bone"}},
    };
    Pool::Init();
    PoolScrapsDynamic::Init(4);
    PoolScrapsDynamic& scraps = PoolScrapsDynamic::instance();
    const auto& explosions = Pool::instance().allObjectsWithName("MineExplosion");
    for (const Case& c : cases) {
        // Each wreck far from the last, so that only its own pieces lie around it.
        const float x = 200.0f * static_cast<float>(c.vehicle);
        Ground({{x - 50, 0}, {x + 50, 0}});
        CarController* car = MakeCar(c.vehicle, {x, RideHeight(c.vehicle) + kDrop});
        const engine::Vec3 wreck = car->transform().position();
        const std::size_t flying = scraps.activeScraps.size();

        car->RamCoefficient = 0;
        car->Wound(-Health(car));
        ASSERT_FALSE(car->gameObject().activeSelf()) << "vehicle " << c.vehicle;

        std::vector<std::string> thrown;
        for (std::size_t i = flying; i < scraps.activeScraps.size(); ++i) {
            const PoolScrapsDynamic::ScrapDynamic& piece = *scraps.activeScraps[i];
            thrown.push_back(Drawing(piece));
            // Thrown up from the wreck: within 5 across and from 2 below to 12 above.
            const engine::Vec3 at = piece.gameObject->transform().position();
            EXPECT_NEAR(at.x, wreck.x, 5.01f) << "vehicle " << c.vehicle;
            EXPECT_GE(at.y, wreck.y - 2.01f) << "vehicle " << c.vehicle;
            EXPECT_LE(at.y, wreck.y + 12.01f) << "vehicle " << c.vehicle;
        }
        std::sort(thrown.begin(), thrown.end());
        EXPECT_EQ(thrown, c.drawings) << "vehicle " << c.vehicle;

        const auto blast = std::count_if(explosions.begin(), explosions.end(), [&](const engine::GameObject* e) {
            return e->activeSelf() && engine::Vec2::Distance(e->transform().position().xy(), wreck.xy()) < 1e-3f;
        });
        EXPECT_EQ(blast, 1) << "vehicle " << c.vehicle;
    }
}

}  // namespace
