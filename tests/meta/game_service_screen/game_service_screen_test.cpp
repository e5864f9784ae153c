/*
 * Drives the local game-service screen from request to close. The fixture puts its own
 * LocalGameService in place of the global one and registers the screen, then the test asks
 * GameCenter for a tab, runs frames and inspects the component found in the loaded scene. Rows and
 * boards show what was reported through GameCenter before the screen opened, so reports come
 * first.
 */
#include "engine/core/scene_manager.h"
#include "engine/engine_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/achievements/game_center.h"
#include "meta/game_service_screen/achievement_list.h"
#include "meta/game_service_screen/game_service_screen.h"
#include "meta/game_service_screen/game_service_screen_scene.h"
#include "progress/progress.h"
#include "services/game_service.h"
#include "services/local_game_service.h"

#include <gtest/gtest.h>

namespace {

class GameServiceScreenTest : public EngineTest {
protected:
    GameServiceScreenTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        GameService::Replace(&service);
        RegisterGameServiceScreen();
    }
    // The destructor body runs before members are destroyed, so the global pointer is dropped
    // while service still exists.
    ~GameServiceScreenTest() override { GameService::Replace(nullptr); }

    // Null when the scene is not loaded or has no root, which lets the test use it both to find
    // the screen and to prove it closed.
    GameServiceScreen* Screen() {
        engine::Scene* scene = engine().scenes().FindLoaded(LocalGameService::kScreenScene);
        if (!scene || scene->rootCount() == 0) return nullptr;
        return scene->root(0)->GetComponent<GameServiceScreen>();
    }

    LocalGameService service;
    GameCenter& center = GameCenter::Instance();
};

TEST_F(GameServiceScreenTest, OpensOnTheAskedTabListsWhatWasReachedAndEscapeClosesIt) {
    Progress::statistics().obstaclesDestroyed = 150;
    center.CheckDestroyer(150);
    center.SubmitScore(420);
    center.ShowLeaderBoards();
    center.ShowLeaderBoards();  // twice in a frame: one screen
    Frames(2);
    ASSERT_EQ(engine().scenes().loadedCount(), 2u);
    GameServiceScreen* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tab(), LocalGameService::Tab::Leaderboards);
    EXPECT_EQ(screen->boards[0].places[0].value->text(), "420");
    EXPECT_FALSE(screen->boards[0].places[1].value->gameObject().activeSelf());

    center.ShowAchievements();  // an open screen changes its tab
    Frames(1);
    EXPECT_EQ(screen->tab(), LocalGameService::Tab::Achievements);
    // 150 destroyed is past the first goal of 100, so that row is capped at its goal, while the
    // second shows the raw count.
    EXPECT_EQ(screen->rows[0].progress->text(), "100 / 100");
    EXPECT_EQ(screen->rows[1].progress->text(), "150 / 1000");
    EXPECT_NE(screen->rows[0].date->text(), screen->rows[1].date->text());  // a date, then "Locked"

    // Down from the tabs into the list, which scrolls a row at a time.
    TapKey(engine::Key::Down);
    TapKey(engine::Key::Down);
    // Two presses give one row of offset, since the first only moves from the tabs into the list.
    EXPECT_FLOAT_EQ(screen->list->content->anchoredPosition().y, screen->list->rowHeight);

    TapKey(engine::Key::Escape);
    Frames(1);
    EXPECT_EQ(Screen(), nullptr);
}

}  // namespace
