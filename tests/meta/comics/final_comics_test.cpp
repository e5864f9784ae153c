// The won campaign: three seconds after the last boss the final comic comes over the race, its
// panels in their order (the third and fourth together), and its button (or Escape) leaves it
// for the race's end-of-game screen.
#include "comic_fixture.h"

#include "engine/core/input.h"
#include "game/flow/game.h"
#include "meta/comics/comic_scenes.h"
#include "meta/comics/final_comics.h"
#include "progress/progress.h"
#include "race/booster_race_fixture.h"

#include <string>

namespace {

class FinalComicsTest : public BoosterRaceTest, public ComicFixture {
protected:
    FinalComicsTest() { RegisterComicScenes(); }

    // The campaign's last race, won: the comic is up once it shows.
    void WinTheCampaign() {
        StartRace();
        PressGo();
        Seconds(1);
        race->EndGame();
        ASSERT_TRUE(RunUntil([this] { Frames(1); }, [] { return engine::Find("FinalComicsCanvas") != nullptr; }));
        Frames(1);
        comics = engine::Find("FinalComicsCanvas")->GetComponentInChildren<FinalComics>();
        ASSERT_NE(comics, nullptr);
    }

    bool ResultShown() const { return view->resultPanel && view->resultPanel->activeInHierarchy(); }

    FinalComics* comics = nullptr;
};

TEST_F(FinalComicsTest, TheLastBossLeadsToTheComicInItsOrderAndThenTheEndScreen) {
    WinTheCampaign();
    EXPECT_EQ(Game::currentState(), gameState::FinalComics);
    EXPECT_TRUE(Progress::game().tripIsEnded);
    EXPECT_FLOAT_EQ(engine::GameTime().timeScale, 1) << "the comic runs the time that the race's end stopped";
    EXPECT_FALSE(ResultShown());

    const PanelTimes t = Watch(*comics, *comics->_garageBtn, [this] { Frames(1); });
    ASSERT_EQ(t.start.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(t.opaque[i] - t.start[i] + 1, 50) << "panel " << i;
    EXPECT_GT(t.start[1], t.opaque[0]);
    EXPECT_GT(t.start[2], t.opaque[1]);
    EXPECT_EQ(t.start[3], t.start[2]) << "the third and fourth come in together";
    EXPECT_GT(t.start[4], t.opaque[3]);
    EXPECT_TRUE(t.captionsFollowed);
    EXPECT_FALSE(ResultShown()) << "the end screen waits for the player";

    TapKey(engine::Key::Return);
    EXPECT_TRUE(Progress::game().isFinalComicsShowed);
    EXPECT_FALSE(comics->gameObject().activeInHierarchy()) << "the comic is hidden";
    ASSERT_TRUE(RunUntil([this] { Frames(1); }, [this] { return ResultShown(); }, 60));
    ASSERT_TRUE(RunUntil([this] { Frames(1); }, [] { return Game::currentState() == gameState::Finish; }, 120));
}

TEST_F(FinalComicsTest, EscapeSkipsTheComicToTheEndScreen) {
    WinTheCampaign();
    Frames(40);
    TapKey(engine::Key::Escape);
    EXPECT_TRUE(Progress::game().isFinalComicsShowed);
    EXPECT_FALSE(comics->gameObject().activeInHierarchy());
    EXPECT_TRUE(RunUntil([this] { Frames(1); }, [this] { return ResultShown(); }, 60));
}

}  // namespace
