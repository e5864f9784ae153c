#include "engine/engine_fixture.h"

#include "engine/localization/localization.h"
#include "game/start_up_scenes.h"
#include "game/start_up_services.h"
#include "progress/progress.h"

#include <string>
#include <vector>

namespace {

class StartUpTest : public EngineTest {
protected:
    StartUpTest() {
        RegisterStartUpScenes();
        engine().scenes().sceneLoaded.Add([this](engine::Scene& s, engine::LoadSceneMode) { loads.push_back(s.name()); });
        StartUpServices::startAnalyticsSession = [this] { starts.push_back(engine().time().frameCount); };
        StartUpServices::initAdvertising = [this] { order.push_back("ads"); };
        StartUpServices::createAdvertWrapper = [this] { order.push_back("wrapper"); };
    }
    ~StartUpTest() override { ResetServices(); }
    static void ResetServices() {
        StartUpServices::startAnalyticsSession = nullptr;
        StartUpServices::initAdvertising = nullptr;
        StartUpServices::createAdvertWrapper = nullptr;
    }
    std::vector<std::string> loads;
    std::vector<std::int64_t> starts;
    std::vector<std::string> order;
};

TEST_F(StartUpTest, AFreshInstallReachesTheMenuWithoutAskingForConsent) {
    engine().scenes().LoadScene("Splash");
    Frames(2);
    ASSERT_NE(engine::Find("Logo"), nullptr) << "the logo is shown once the consent step is done";
    Frames(2);
    EXPECT_TRUE(starts.empty());
    Frames(1);
    EXPECT_EQ(starts.size(), 1u) << "three frames after the logo showed";
    EXPECT_EQ(order, (std::vector<std::string>{"wrapper", "ads"}));
    EXPECT_NE(engine::Find("_notifications"), nullptr) << "reminders are delivered from the start on";
    EXPECT_FALSE(log_.Contains("not built yet"));

    Frames(60 * 4);
    EXPECT_EQ(loads, (std::vector<std::string>{"Splash", "Menu"}));
    EXPECT_EQ(starts.size(), 1u) << "services start once";
    EXPECT_EQ(Progress::game().GDPRads, "1");
    EXPECT_EQ(Progress::game().yourAge, 0);
    EXPECT_TRUE(Progress::game().showAge);
    EXPECT_TRUE(Progress::game().showGDPRads);
    EXPECT_TRUE(Progress::gameEnergy().isInfinite);
    EXPECT_EQ(Progress::settings().Version, DUSTRUN_VERSION);
    EXPECT_TRUE(engine().application().keepScreenOn);
    EXPECT_NE(engine::Find("Play"), nullptr);
}

TEST_F(StartUpTest, TheLoadingScreenTurnsAStoredEmptyLanguageIntoEnglish) {
    Progress::levels().Lang = "";
    engine().scenes().LoadScene("Preloader");
    Frames(2);
    EXPECT_EQ(Progress::levels().Lang, "en");
    EXPECT_EQ(engine::Engine::Get().localization().currentLanguage(), "en");
}

}  // namespace
