// The menu's log-in button: its looks hidden when it shows, a press counted as the menu's log-in.
#include "engine/engine_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "meta/friends/menu_fb_button.h"
#include "services/analytics_manager.h"

#include <string>
#include <vector>

namespace {

// Builds the log-in button on a bare canvas while listening to the analytics events, then checks
// that both looks are hidden after a frame and that a press sends its event.
class MenuFBButtonTest : public EngineTest {};

TEST_F(MenuFBButtonTest, APressIsCountedAndBothLooksStayHidden) {
    std::vector<std::string> events;
    const auto listen = AnalyticsManager::onEvent.Subscribe(
        [&](const AnalyticsRecord& r) { events.push_back(std::string(r.category) + "/" + std::string(r.event)); });
    engine().BeginBuild();
    engine::Canvas* canvas = engine::CreateCanvas("Menu");
    MenuFBButton* fb = BuildMenuFBButton(&canvas->gameObject(), {0.5f, 0.5f}, {});
    engine().EndBuild();
    Frames(1);
    EXPECT_FALSE(fb->loggedIn->activeSelf());
    EXPECT_FALSE(fb->loggedOut->activeSelf());

    fb->button->Press();
    // Listening began before the build, so comparing the whole list also shows that building and
    // showing the button sent nothing.
    EXPECT_EQ(events, std::vector<std::string>{"menu_clicks/fb_login"});
}

}  // namespace
