// The house banner: a strip on the asked edge that outlives scene loads until it is hidden.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/engine_fixture.h"
#include "engine/ui/rect_transform.h"
#include "house_ads/house_banner.h"
#include "house_ads/house_video_scene.h"
#include "services/advert_wrapper.h"

#include <gtest/gtest.h>

namespace {

class HouseBannerTest : public EngineTest {
protected:
    HouseBannerTest() {
        RegisterHouseVideo();
        engine().scenes().RegisterScene("Elsewhere", [](engine::Scene&) { engine::GameObject::Create("Thing"); });
    }

    static HouseBanner* Banner() {
        engine::GameObject* object = engine::Find(HouseBanner::kObjectName);
        return object ? object->GetComponent<HouseBanner>() : nullptr;
    }
};

TEST_F(HouseBannerTest, StaysOnItsEdgeAcrossScenesUntilHidden) {
    AdvertWrapper::instance().ShowBanner(BannerPosition::Bottom, "Entrance");
    Frames(1);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_EQ(Banner()->strip->anchorMin.y, 0);

    engine().scenes().LoadScene("Elsewhere");
    Frames(2);
    ASSERT_NE(Banner(), nullptr) << "a banner is not part of the screen it was asked on";
    AdvertWrapper::instance().ShowBanner(BannerPosition::Top, "fortune");
    Frames(1);
    EXPECT_EQ(Banner()->strip->anchorMin.y, 1) << "one strip, moved";

    AdvertWrapper::instance().HideBanner();
    Frames(1);
    EXPECT_EQ(Banner(), nullptr);
}

}  // namespace
