/*
 * Drives the game's state machine, its scene loading and its reward and achievement hooks through
 * Game on a small engine. State changes set the time scale, the audio and the race car, while a
 * level load passes through the Preloader scene and reaches its target a frame later. The tests
 * advance frames by hand, because loads and key presses take effect when a frame runs. Game keeps
 * its state in statics, so tests that depend on a state request it first.
 */
#include "engine/engine_fixture.h"

#include "audio/audio.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"
#include "game/entrance.h"
#include "game/flow/game.h"
#include "game/flow/quit_game.h"
#include "meta/achievements/achievements_manager.h"
#include "progress/price_config.h"
#include "progress/progress.h"
#include "services/android_toast_notification.h"
#include "services/game_service.h"
#include "services/local_game_service.h"

#include <string>
#include <vector>

namespace {

class GameFlowTest : public EngineTest {
protected:
    GameFlowTest() {
        for (const char* name : {"Preloader", "Menu", "Garage", "Trip"})
            engine().scenes().RegisterScene(name, [name](engine::Scene&) { engine::GameObject::Create(std::string("root of ") + name); });
        engine().scenes().sceneLoaded.Add([this](engine::Scene& s, engine::LoadSceneMode) { loads.push_back(s.name()); });
    }
    std::vector<std::string> loads;
};

// PrevState swaps the current and the previous state and keeps no longer history: Garage and
// Fortune change places with the first request and change back with the second.
TEST_F(GameFlowTest, TwoPrevStateRequestsReturnToTheStateBeforeTheFirst) {
    Game::OnStateChange(gameState::Garage);
    Game::OnStateChange(gameState::Fortune);
    Game::OnStateChange(gameState::PrevState);
    EXPECT_EQ(Game::currentState(), gameState::Garage);
    EXPECT_EQ(Game::previousState(), gameState::Fortune);
    Game::OnStateChange(gameState::PrevState);
    EXPECT_EQ(Game::currentState(), gameState::Fortune);
    EXPECT_EQ(Game::previousState(), gameState::Garage);
}

TEST_F(GameFlowTest, TimeScaleFollowsTheNewState) {
    struct Case {
        gameState state;
        float expected;
    };
    // The order matters: Trip sets no scale itself, and its 0 is what PausedRace left behind.
    // Placed right after Race it would read 1.
    const Case cases[] = {
        {gameState::Race, 1}, {gameState::PausedRace, 0}, {gameState::Trip, 0},  // unchanged
        {gameState::Menu, 1}, {gameState::PreRace, 0},    {gameState::Fortune, 0},
        {gameState::Garage, 1}, {gameState::Shop, 1},     {gameState::Finish, 0},
        {gameState::Preloader, 1}, {gameState::FinalComics, 0}, {gameState::Comics, 0},
    };
    for (const Case& c : cases) {
        Game::OnStateChange(c.state);
        EXPECT_EQ(engine().time().timeScale, c.expected) << StateName(c.state);
    }
    EXPECT_TRUE(log_.Contains("wtf?\?!"));
}

TEST_F(GameFlowTest, PauseThenResumeFromRaceResumesAudioAndLeavesTheCarAlone) {
    std::vector<gameState> raised;
    const engine::Subscription listening = Game::OnGameStateChanged.Subscribe([&](gameState s) { raised.push_back(s); });
    struct Dummy : engine::Component {};
    auto* car = engine::GameObject::Create("car")->AddComponent<Dummy>();
    Game::SetRaceCar(car, nullptr);
    Game::OnStateChange(gameState::Race);
    EXPECT_TRUE(car->enabled());
    // Entering Race enabled the car. Switching it off by hand makes any later enabling visible
    // when the race resumes.
    car->SetEnabled(false);

    Game::OnStateChange(gameState::PausedRace);
    EXPECT_EQ(engine().time().timeScale, 0);
    EXPECT_TRUE(Audio::paused());
    EXPECT_TRUE(Audio::pausedBackground() || !Audio::isBackgroundMusicPlaying());
    Game::OnStateChange(gameState::PrevState);
    EXPECT_EQ(Game::currentState(), gameState::Race);
    EXPECT_EQ(Game::previousState(), gameState::PausedRace);
    EXPECT_EQ(engine().time().timeScale, 1);
    EXPECT_FALSE(Audio::paused());
    EXPECT_FALSE(car->enabled()) << "coming back from the pause does not touch the car";
    // The third entry is the resume: listeners get PausedRace, although currentState is already
    // Race by the time the call returns.
    EXPECT_EQ(raised, (std::vector<gameState>{gameState::Race, gameState::PausedRace, gameState::PausedRace}))
        << "a PrevState request reports the state that was left";
    // Takes the car back out of Game, since the object goes away with this test's engine.
    Game::SetRaceCar(nullptr, nullptr);
}

// The first frame loads Preloader. The second runs the counter on its root once and then brings in
// Menu, which removes the Preloader root.
TEST_F(GameFlowTest, LoadLevelGoesThroughTheLoadingSceneForExactlyOneFrame) {
    struct FrameCounter : engine::Component {
        int* frames;
        void Update() override { ++*frames; }
    };
    int loadingFrames = 0;
    engine().scenes().RegisterScene("Counted", [](engine::Scene&) {});
    Game::LoadLevel(GameScene::Menu);
    Frames(1);
    ASSERT_EQ(loads, (std::vector<std::string>{"Preloader"}));
    engine::Find("root of Preloader")->AddComponent<FrameCounter>()->frames = &loadingFrames;
    Frames(1);
    EXPECT_EQ(loads, (std::vector<std::string>{"Preloader", "Menu"}));
    EXPECT_EQ(loadingFrames, 1);
    EXPECT_EQ(engine::Find("root of Preloader"), nullptr);
    EXPECT_NE(engine::Find("root of Menu"), nullptr);
    EXPECT_EQ(Game::CurrentScene(), GameScene::Menu);
}

// Both kinds of run share the Trip scene; the level type in Entrance is what tells them apart, so
// the second load must overwrite it. Each load needs two frames, one for Preloader and one for
// Trip.
TEST_F(GameFlowTest, EndlessRunLoadsTripAndRemembersTheLevelType) {
    Game::LoadLevel(GameScene::TripEndless);
    Frames(2);
    EXPECT_EQ(loads.back(), "Trip");
    EXPECT_EQ(Game::CurrentScene(), GameScene::TripEndless);
    EXPECT_EQ(Entrance::GetLevelType(), GameScene::TripEndless);
    Game::LoadLevel(GameScene::Trip);
    Frames(2);
    EXPECT_EQ(Game::CurrentScene(), GameScene::Trip);
    EXPECT_EQ(Entrance::GetLevelType(), GameScene::Trip);
}

TEST_F(GameFlowTest, MissingScenesAreLoggedAndNotLoaded) {
    Game::LoadLevel(GameScene::Comics);
    Frames(2);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Comics scene doesn't exists!"));
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(Game::CurrentScene(), GameScene::Comics) << "the request is remembered even so";
}

// Builds its own engine, because the fixture registers a Preloader scene. Without that scene the
// target loads within one frame instead of two.
TEST(GameFlowNoLoadingScene, MissingLoadingSceneLoadsDirectly) {
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60);
    engine::Engine e(std::move(config));
    engine::LogCapture log;
    e.scenes().RegisterScene("Garage", [](engine::Scene&) {});
    Game::LoadLevel(GameScene::Garage);
    e.RunFrame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Preloader scene doesn't exists!"));
    ASSERT_NE(e.scenes().FindLoaded("Garage"), nullptr);
}

// At 60 frames a second 1.2 s are 72 frames. The first wait of 80 misses the window, so the second
// press starts a new one; the wait of 30 is half a second, and the third press quits.
TEST_F(GameFlowTest, BackKeyInTheMenuQuitsOnlyWithinTheConfirmationWindow) {
    auto press = [this] {
        engine().input().SetKey(engine::kBackKey, true);
        Frames(1);
        engine().input().SetKey(engine::kBackKey, false);
        Frames(1);
    };
    Game::OnStateChange(gameState::Menu);
    Frames(1);  // the quit checker starts
    press();
    EXPECT_EQ(AndroidToastNotification::lastMessage(), QuitGame::kQuitQuestion);
    EXPECT_FALSE(engine().application().quitRequested());
    Frames(80);  // past 1.2 s
    press();
    EXPECT_FALSE(engine().application().quitRequested()) << "a late second press only warns again";
    Frames(30);  // within 1.2 s of the last warning
    press();
    EXPECT_TRUE(engine().application().quitRequested());
}

TEST_F(GameFlowTest, BackKeyLeavesGarageAndResultAndIsIgnoredInRace) {
    auto press = [this] {
        engine().input().SetKey(engine::kBackKey, true);
        Frames(1);
        engine().input().SetKey(engine::kBackKey, false);
    };
    Game::OnStateChange(gameState::Race);
    Frames(1);
    press();
    Frames(2);
    EXPECT_TRUE(loads.empty());
    Game::OnStateChange(gameState::Garage);
    press();
    Frames(2);
    EXPECT_EQ(loads.back(), "Menu");
    Game::OnStateChange(gameState::Finish);
    press();
    Frames(2);
    EXPECT_EQ(loads.back(), "Garage");
}

}  // namespace

namespace {

TEST_F(GameFlowTest, AchievementsLoadedChecksTheDaysInGame) {
    LocalGameService service;
    GameService::Replace(&service);
    Game::OnStateChange(gameState::Menu);
    // Today is counted as it is checked: two earlier days make the third.
    Progress::statistics().daysInGame = {"2000.01.01"};
    AchievementsManager::OnAchievementsLoaded.Raise();
    EXPECT_FALSE(service.IsUnlocked("ach_timekiller"));
    Progress::statistics().daysInGame.push_back("2000.01.02");
    // Today is not counted twice: the two stored days and today give a total of 3, not 4.
    AchievementsManager::OnAchievementsLoaded.Raise();
    EXPECT_TRUE(service.IsUnlocked("ach_timekiller"));
    EXPECT_EQ(Progress::statistics().totalDaysInGame, 3);
    // The service is a local object, so it must be taken out before it goes out of scope.
    GameService::Replace(nullptr);
}

}  // namespace

namespace {

TEST_F(GameFlowTest, FirstSocialLoginPaysItsRewardOnce) {
    Game::OnStateChange(gameState::Menu);
    Game::LoadLevel(GameScene::Menu);
    Frames(3);
    Game* game = engine::Find("_gameManager")->GetComponent<Game>();
    const int reward = PriceConfig::instance().facebook.FirstLoginReward;
    const int before = Progress::game().currency;
    game->OnFbLogged(false);
    EXPECT_EQ(Progress::game().currency, before);
    // The second login finds the reward paid and adds nothing: the total rises by one reward, not
    // two. The fbFirstLogin preference holds the mark.
    game->OnFbLogged(true);
    game->OnFbLogged(true);
    EXPECT_EQ(Progress::game().currency, before + reward);
    EXPECT_EQ(engine::Preferences().GetInt("fbFirstLogin"), 1);
}

}  // namespace
