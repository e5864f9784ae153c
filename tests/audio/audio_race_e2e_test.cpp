// A whole race heard through the silent device: from the start-up into "Trip", the race with
// the autoplay bot, its result window, and the way home to the menu.
#include "audio_fixture.h"

#include "combat/player_controller.h"
#include "engine/ui/button.h"
#include "game/flow/game.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"
#include "race/gui_logic.h"
#include "race/gui_view.h"
#include "race/race_logic.h"
#include "ui/press_button.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using A = Audio::Action;

// The silent device, remembering every start of a voice.
class RecordingDevice : public engine::SoundDevice {
public:
    struct Start {
        std::string clip;
        std::int64_t frame;
        bool stream;
        bool loop;
    };
    std::vector<Start> starts;

protected:
    // Keeps the frame number with each start, so that a test can count only the sounds of one part
    // of the race, including those that ended before it looked.
    void OnStart(engine::VoiceId, const engine::VoiceState& v) override {
        starts.push_back({v.clip->name(), engine::Engine::Get().time().frameCount, v.stream, v.loop});
    }
};

class AudioRaceTest : public AudioTest {
protected:
    AudioRaceTest() {
        auto device = std::make_unique<RecordingDevice>();
        // The engine takes ownership of the device, so the plain pointer is taken before the move
        // and is good only while that device stays installed.
        device_ = device.get();
        engine::SetSound(std::move(device));
        RunOptions::current().autoplay = true;
        RegisterGameScenes();
    }
    // The run options are shared by the whole process; without this reset, later tests would run
    // with the bot at the wheel.
    ~AudioRaceTest() override { RunOptions::current().autoplay = false; }

    // Runs frames until `done` holds; false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        // With a limit of 600 there are at most 600 frames and 601 tests, the last one after the
        // loop.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Actions without a row add nothing, and a clip used by several actions appears once.
    static std::set<std::string> ClipsOf(const std::vector<A>& actions) {
        std::set<std::string> names;
        for (A action : actions)
            if (const AudioAction* entry = AudioActionManager::instance().Find(action))
                for (const AudioActionClip& c : entry->clips) names.insert(c.clip->name());
        return names;
    }

    // How many effects (not music) of `actions` started from frame `from` on.
    int EffectStarts(const std::vector<A>& actions, std::int64_t from = 0) const {
        // Starts are matched by clip name, so a clip that another action also uses is counted for
        // both. The frame given as `from` is itself included.
        const std::set<std::string> names = ClipsOf(actions);
        int count = 0;
        for (const auto& s : device_->starts)
            if (!s.stream && s.frame >= from && names.contains(s.clip)) ++count;
        return count;
    }

    // How often `clip` was started as music.
    int MusicStarts(const std::string& clip) const {
        int count = 0;
        // The whole condition is evaluated before the addition, so each start adds 0 or 1.
        for (const auto& s : device_->starts) count += s.stream && s.clip == clip;
        return count;
    }

    // The music now sounding, or "" when none.
    std::string Music() {
        engine::AudioSource* music = player().backgroundMusic();
        // A source that is paused, not streamed or not looping counts as no music, so comparing
        // names also checks these three states.
        return music && music->isPlaying() && music->streamed() && music->loop() ? music->clip()->name() : "";
    }

    static std::string MusicOf(A action) {
        auto clips = ClipsOf({action});
        // Only an action with exactly one clip has a definite answer; none or several give "".
        return clips.size() == 1 ? *clips.begin() : "";
    }

    RecordingDevice* device_ = nullptr;
};

TEST_F(AudioRaceTest, ARaceSoundsFromItsMusicThroughItsFightsToTheResultAndHome) {
    engine().scenes().LoadScene("Splash");
    ASSERT_TRUE(RunUntil([] { return Game::currentState() == gameState::Menu; }, 60 * 10)) << "the start-up reaches the menu";
    EXPECT_EQ(Music(), MusicOf(A::OnMainMenuMusic));

    engine::GameObject* play = engine::Find("Play");
    ASSERT_NE(play, nullptr);
    // Read before the press, so a click that starts within this same frame is still counted.
    const std::int64_t pressed = engine().time().frameCount;
    play->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(EffectStarts({A::OnClick}, pressed), 1);
    // A fresh player reads the opening comic first; its Play leads to the lesson race.
    ASSERT_TRUE(RunUntil([] { return Game::currentState() == gameState::Comics; }, 60 * 10)) << "the opening comic";
    // The condition itself presses the button: it is tried again each frame until the press
    // succeeds.
    ASSERT_TRUE(RunUntil([] { return PressNamedButton("Play"); }, 60 * 60)) << "the comic's Play";

    ASSERT_TRUE(RunUntil([] { return Game::currentState() == gameState::Race; }, 60 * 30)) << "the bot presses GO";
    const std::string raceMusic = MusicOf(A::OnGamePlayMusic);
    // Music() gives "" for silence and MusicOf() gives "" for no single clip, so without this
    // check the comparison below could pass with nothing playing.
    ASSERT_FALSE(raceMusic.empty());
    EXPECT_EQ(Music(), raceMusic) << "the first vehicle's race music plays on entering the race";
    EXPECT_FLOAT_EQ(player().backgroundMusic()->volume(), Audio::musicVolume());
    const std::int64_t raceStart = engine().time().frameCount;

    RaceLogic* race = RaceLogic::instance();
    ASSERT_NE(race, nullptr);
    // The bot races on until every kind of fight and pick-up was heard, or three minutes pass.
    struct Group {
        const char* what;
        std::vector<A> actions;
    };
    const Group groups[] = {
        {"rockets", {A::OnLaunchRocket}},
        {"the driver's gun",
         {A::OnShootGun0, A::OnShootGun1, A::OnShootGun2, A::OnShootGun3, A::OnShootGun4, A::OnShootGun5,
          A::OnShootEnemyGun1}},
        {"explosions", {A::OnRocketExplosion, A::OnBombExplosion}},
        {"things broken under fire",
         {A::OnDestroyWood, A::OnDestroyWall, A::OnDestroyGlass, A::OnDestroyMetal, A::OnDestroyGarbage,
          A::OnDestroyEnemy, A::OnDestroyAlien, A::OnDestroyAlienRabbit, A::OnDestroyUFO, A::OnDestroySpaceship}},
        {"coins", {A::OnCollectCoin}},
    };
    const auto heardAll = [&] {
        for (const Group& g : groups)
            if (EffectStarts(g.actions, raceStart) == 0) return false;
        return true;
    };
    // The result is ignored on purpose: when time runs out, the checks below name the group that
    // was not heard.
    RunUntil([&] { return heardAll() || Game::currentState() != gameState::Race; }, 60 * 180);
    Frames(60);
    ASSERT_EQ(Game::currentState(), gameState::Race) << "the driver still races";
    EXPECT_EQ(Music(), raceMusic);
    EXPECT_EQ(MusicStarts(raceMusic), 1) << "started once, on the way into the race";
    for (const Group& g : groups) EXPECT_GT(EffectStarts(g.actions, raceStart), 0) << g.what;
    const int rockets = Progress::statistics().rocketsShot;
    // The statistic is not reset here, so equality also needs that no rocket was counted before
    // raceStart.
    EXPECT_EQ(EffectStarts({A::OnLaunchRocket}, raceStart), rockets) << "every rocket is heard";
    // A level may hold no candy, and then there is nothing to listen for.
    if (race->candyOnLevel > 0) {
        EXPECT_GT(EffectStarts({A::OnCandy_Pickup}, raceStart), 0);
    }
    // Two sources above the pool size are tolerated; a steady growth with the number of effects
    // played would exceed that.
    EXPECT_LE(player().sourceCount(), static_cast<std::size_t>(AudioManager::kPoolSize) + 2)
        << "ended effects went back to the pool";

    // The race ends with the driver's death.
    race->player.Get()->Death();
    const std::int64_t died = engine().time().frameCount;
    ASSERT_TRUE(RunUntil([] { return Game::currentState() == gameState::Finish; }, 60 * 10)) << "the result window shows";
    // Eight seconds leave room for the sounds that follow the death, the counting of the payment
    // among them.
    Frames(60 * 8);
    EXPECT_GT(EffectStarts({A::OnFallZor}, died), 0);
    EXPECT_EQ(EffectStarts({A::OnMissionFailed}, died), 1);
    EXPECT_GT(EffectStarts({A::OnFortuneScore}, died), 0) << "the payment counting";

    GUILogic* gui = GUILogic::instance();
    ASSERT_TRUE(gui && gui->view.Get());
    const std::int64_t home = engine().time().frameCount;
    gui->view.Get()->endhimeBtn->Press();
    EXPECT_EQ(EffectStarts({A::OnClick}, home), 1);
    // Home is the garage, or the menu while the game has no garage.
    const bool garage = engine().scenes().HasScene("Garage");
    const gameState homeState = garage ? gameState::Garage : gameState::Menu;
    const std::string homeMusic = MusicOf(garage ? A::OnGarageMusic : A::OnMainMenuMusic);
    // The state alone is not enough, so the wait also lasts until the race's logic is gone.
    ASSERT_TRUE(RunUntil([&] { return Game::currentState() == homeState && !RaceLogic::instance(); }, 60 * 10))
        << "the race is left for home";
    EXPECT_EQ(Music(), homeMusic) << "the home screen's music took over";
    // The menu's music was already started once at the start-up, so coming home to the menu makes
    // two starts, while the garage's is heard for the first time.
    EXPECT_EQ(MusicStarts(homeMusic), garage ? 1 : 2);
    EXPECT_FALSE(Audio::paused());
    EXPECT_FALSE(Audio::pausedBackground());
}

}  // namespace
