/*
 * Checks the helpers in Utilities, which cover level numbering, clip playback for a group of
 * actors and waits in real or game time, and the reset of the static Entrance switches. Timed
 * results are read after a known number of frames, at 60 to the second.
 */
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/engine_fixture.h"

#include "game/entrance.h"
#include "game/flow/utilities.h"

namespace {

using UtilitiesTest = EngineTest;

// Packs count from 1, so level 3 of pack 2 is 9 + 3 = 12.
TEST_F(UtilitiesTest, LevelNumberGlobalCountsNineLevelsAPack) {
    EXPECT_EQ(Utilities::LevelNumberGlobal(1, 1), 1);
    EXPECT_EQ(Utilities::LevelNumberGlobal(3, 2), 12);
    EXPECT_EQ(Utilities::LevelNumberGlobal(9, 4), 36);
}

TEST_F(UtilitiesTest, RunActorPlaysEachPlayersOwnClipEitherWayAndSkipsNone) {
    const auto player = [](const char* name, const char* own) {
        auto* anim = engine::GameObject::Create(name)->AddComponent<engine::Animation>();
        for (const char* clip : {"first", "second"}) {
            engine::AnimationClip c;
            c.name = clip;
            c.length = 1;
            c.Key("", engine::AnimProperty::PositionX, 0, 0).Key("", engine::AnimProperty::PositionX, 1, 10);
            anim->AddClip(c);
        }
        // The name of the clip to play; with an empty one RunActor takes the first clip added.
        anim->playAutomatically = own;
        return anim;
    };
    engine::Animation* plain = player("plain", "");
    engine::Animation* shown = player("shown", "second");
    engine::Animation* const actors[] = {plain, nullptr, shown};
    Utilities::RunActor(actors, true);
    EXPECT_TRUE(plain->IsPlaying("first"));
    EXPECT_TRUE(shown->IsPlaying("second"));
    Frames(90);
    EXPECT_FLOAT_EQ(plain->transform().localPosition().x, 10);
    Utilities::RunActor(actors, false);
    Frames(90);
    EXPECT_FLOAT_EQ(plain->transform().localPosition().x, 0) << "backwards ends at the clip's start";
    EXPECT_FLOAT_EQ(shown->transform().localPosition().x, 0);
}

// Half a real second is 30 frames: the wait still runs after 29 and is over after 31, with time
// scale 0 throughout. The action's 0.25 s of game time have not begun by then; once the scale is 1
// they take 15 frames, and 16 are given.
TEST_F(UtilitiesTest, RealSecondsWaitEndsDuringAPauseAndGameTimeActionWaitsForIt) {
    engine().time().timeScale = 0;
    const engine::RoutineId wait = Utilities::WaitForRealSeconds(0.5f);
    bool fired = false;
    Utilities::instance().RunAfterTime(0.25f, [&] { fired = true; });
    Frames(29);
    EXPECT_TRUE(engine().routines().IsRunning(wait));
    Frames(2);
    EXPECT_FALSE(engine().routines().IsRunning(wait));
    EXPECT_FALSE(fired);
    engine().time().timeScale = 1;
    Frames(16);
    EXPECT_TRUE(fired);
}

// The host dies with the scene it was made in, and instance() then makes a new one. The Ref turns
// empty when its object is destroyed, which a raw pointer cannot show.
TEST_F(UtilitiesTest, HostGoesWithItsSceneAndIsMadeAgain) {
    engine().scenes().RegisterScene("Next", [](engine::Scene&) {});
    Utilities* first = &Utilities::instance();
    const engine::Ref<Utilities> ref(first);
    engine().scenes().LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Utilities::instance().gameObject().name(), "_utilities");
}

TEST(EntranceSwitches, ResetKeepsCarAndGuiAndLevelType) {
    Entrance::useSettings = true;
    Entrance::useShadows = false;
    Entrance::useCar = false;
    Entrance::SetLevelType(GameScene::TripEndless);
    Entrance::ResetSwitches();
    EXPECT_FALSE(Entrance::useSettings);
    EXPECT_TRUE(Entrance::useShadows);
    EXPECT_FALSE(Entrance::useCar);
    EXPECT_EQ(Entrance::GetLevelType(), GameScene::TripEndless);
    // ResetSwitches leaves these two alone, so they go back by hand for later tests.
    Entrance::useCar = true;
    Entrance::SetLevelType(GameScene::Trip);
}

}  // namespace
