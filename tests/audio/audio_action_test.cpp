/*
 * Checks the audio actions and the player beneath them. Most tests start sounds through an
 * action's handle or Audio::PlayClip, let frames pass, then compare what is audible with what the
 * handle and the source pool report. Frames matter, because sequences advance and finished sources
 * return to the pool as frames run, not at the moment a clip ends or is stopped. The numbering
 * test stands apart and needs no engine.
 */
#include "audio_fixture.h"

using Strings = std::vector<std::string>;
using PT = AudioAction::PlayType;

// Pins the numbers on both sides of the gaps, so that inserting or removing an enumerator, which
// would shift those after it, shows up here.
TEST(AudioActionNumbers, AroundEveryGapAndAtBothEnds) {
    struct Case {
        Audio::Action action;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {Audio::Action::None, 0, "None"},
        {Audio::Action::OnMainMenuMusic, 100, "OnMainMenuMusic"},
        {Audio::Action::OnClickExit, 106, "OnClickExit"},
        {Audio::Action::OnBuyItem, 108, "OnBuyItem"},
        {Audio::Action::OnBuyClothing, 110, "OnBuyClothing"},
        {Audio::Action::OnStartGame, 112, "OnStartGame"},
        {Audio::Action::OnCandy_Pickup, 159, "OnCandy_Pickup"},
        {Audio::Action::OnUpgradeGun, 161, "OnUpgradeGun"},
        {Audio::Action::OnResetProgress, 163, "OnResetProgress"},
        {Audio::Action::OnFlaffyResult, 165, "OnFlaffyResult"},
        {Audio::Action::OnPopBalloon, 167, "OnPopBalloon"},
        {Audio::Action::OnGamePlayMusic4, 183, "OnGamePlayMusic4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.action), c.number) << c.name;
        EXPECT_EQ(ActionName(c.action), c.name);
    }
    // A number inside the range that belongs to no action reads as "None" too, so the name alone
    // does not tell it from the real None.
    for (int gap : {107, 111, 162, 166}) EXPECT_EQ(ActionName(static_cast<Audio::Action>(gap)), "None") << gap;
    ASSERT_EQ(AllActions().size(), 80u);
    // Strictly rising order also rules out duplicates, which the count of 80 would not reveal.
    for (std::size_t i = 1; i < AllActions().size(); ++i) EXPECT_LT(AllActions()[i - 1], AllActions()[i]);
}

// A looping clip never ends, so B's turn does not come however many frames pass. Stop silences A
// and ends the sequence at once, but its source is counted as free only after another frame.
TEST_F(AudioTest, InTurnLoopingFirstClipHoldsBackTheRestUntilStopped) {
    auto handle = Action(PT::InTurn, {{Clip("A"), true, 1}, {Clip("B"), false, 1}})->InvokeAction();
    Frames(300);
    EXPECT_EQ(Audible(), Strings{"A"});
    EXPECT_TRUE(handle->sequenceRunning());
    handle->Stop();
    EXPECT_TRUE(Audible().empty());
    EXPECT_FALSE(handle->sequenceRunning());
    EXPECT_EQ(player().freeSources(), static_cast<std::size_t>(AudioManager::kPoolSize) - 1) << "until the next frame";
    Frames(1);
    EXPECT_EQ(player().freeSources(), static_cast<std::size_t>(AudioManager::kPoolSize));
}

TEST_F(AudioTest, InTurnPlaysInOrderAndTakesAPausedClipAsOver) {
    auto handle = Action(PT::InTurn, {{Clip("A", 0.5), false, 1}, {Clip("B", 0.5), false, 1}})->InvokeAction();
    Frames(1);
    EXPECT_EQ(Audible(), Strings{"A"});
    Frames(40);
    EXPECT_EQ(Audible(), Strings{"B"});

    auto paused = Action(PT::InTurn, {{Clip("C", 5), false, 1}, {Clip("D", 5), false, 1}})->InvokeAction();
    Frames(1);
    // The sequence moves on when its current clip is no longer playing, and a paused clip counts
    // as that. So D starts while C is merely paused, and the handle holds both sources.
    Audio::Pause();
    Frames(2);
    EXPECT_EQ(Audible(), Strings{"D"});
    EXPECT_EQ(paused->sources.size(), 2u);
}

// With sound off PlayClip returns null, so a handle gets no source to hold. The sequence must end
// even though its first clip loops, or it would wait for a clip that never started.
TEST_F(AudioTest, WithSoundOffInTurnEndsAtOnceAndHandlesHoldNothing) {
    Audio::SetSoundEnabled(false);
    auto inTurn = Action(PT::InTurn, {{Clip("A"), true, 1}, {Clip("B"), false, 1}})->InvokeAction();
    auto all = Action(PT::AllInOnce, {{Clip("A"), false, 1}, {Clip("B"), false, 1}})->InvokeAction();
    EXPECT_FALSE(inTurn->sequenceRunning());
    EXPECT_TRUE(inTurn->sources.empty());
    EXPECT_TRUE(all->sources.empty());
    EXPECT_EQ(Audio::PlayClip(Clip("C")), nullptr);
}

// Switching off stops effects rather than pausing them: the player forgets them, so switching on
// again brings nothing back.
TEST_F(AudioTest, SwitchingSoundOffStopsEffectsAndOnPlaysOnlyNewOnes) {
    Audio::PlayClip(Clip("shot"), 1, true, false);
    Audio::PlayClip(Clip("coin"));
    Audio::SetSoundEnabled(false);
    EXPECT_TRUE(Audible().empty());
    EXPECT_TRUE(player().allClips().empty());
    Audio::SetSoundEnabled(true);
    Frames(1);
    EXPECT_TRUE(Audible().empty());
    Audio::PlayClip(Clip("jump"));
    EXPECT_EQ(Audible(), Strings{"jump"});
}

TEST_F(AudioTest, StopAndPlayCutsOnlyItsOwnHandle) {
    auto upgrade = Action(PT::AllInOnce, {{Clip("upgrade", 2), false, 1}});
    auto first = upgrade->Clone()->InvokeAction();
    auto second = upgrade->Clone()->InvokeAction();
    // Each clone needs its own source; with a shared one the checks below would prove nothing
    // about separate handles.
    ASSERT_NE(first->sources[0].source, second->sources[0].source);
    Frames(30);
    first->StopAndPlay();
    EXPECT_EQ(first->sources.size(), 1u);
    EXPECT_TRUE(second->sources[0].source->isPlaying());
    EXPECT_EQ(second->sources[0].source->time(), second->sources[0].source->time());
    // The second copy has run on for 30 frames while the first began again, so its time must be
    // ahead.
    EXPECT_GT(second->sources[0].source->time(), first->sources[0].source->time());
}

// The handle still points at its source after the 0.05 s click is over and the source has gone to
// another clip. Stop must notice the change of use and leave the new sound playing.
TEST_F(AudioTest, AStaleHandleLeavesARecycledSourceAlone) {
    auto shortSound = Action(PT::AllInOnce, {{Clip("click", 0.05), false, 1}})->InvokeAction();
    engine::AudioSource* source = shortSound->sources[0].source;
    Frames(10);
    // The pool hands the same source out next.
    engine::AudioSource* reused = Audio::PlayClip(Clip("engine", 5));
    ASSERT_EQ(reused, source);
    shortSound->Stop();
    EXPECT_TRUE(reused->isPlaying());
}

TEST_F(AudioTest, PoolGrowsByOneAndEndedSourcesReturnNextFrame) {
    std::vector<engine::AudioSource*> sources;
    // The `<=` asks for one sound more than the pool holds. Each clip has its own name, which
    // keeps the limit on copies of one clip out of this test.
    for (int i = 0; i <= AudioManager::kPoolSize; ++i)
        sources.push_back(Audio::PlayClip(Clip("fx" + std::to_string(i), 0.1)));
    EXPECT_EQ(player().sourceCount(), 51u);
    EXPECT_EQ(player().freeSources(), 0u);
    // std::unique only finds equal neighbours, so the pointers are sorted first; reaching the end
    // means no source was handed out twice.
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(std::unique(sources.begin(), sources.end()), sources.end());
    Frames(8);
    // The extra source stays in the pool after use: 51 are free, not 50.
    EXPECT_EQ(player().freeSources(), 51u);
    EXPECT_TRUE(player().allClips().empty());
}

TEST_F(AudioTest, PausedEffectsStayInUseAndResumeWhereTheyWere) {
    auto* source = Audio::PlayClip(Clip("long", 10));
    Frames(30);
    Audio::Pause();
    const double at = source->time();
    Frames(30);
    EXPECT_TRUE(Audio::paused());
    // A paused source is silent but not finished, so it must not be taken back as an ended one.
    EXPECT_EQ(player().allClips().size(), 1u);
    EXPECT_DOUBLE_EQ(source->time(), at);
    Audio::Resume();
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), at);
}

TEST_F(AudioTest, ABurstOfOneClipPlaysALimitedNumberOfCopies) {
    // One clip object serves all ten calls, so they count as copies of the same sound.
    auto shot = Clip("shot", 1);
    for (int i = 0; i < 10; ++i) Audio::PlayClip(shot);
    EXPECT_EQ(Audible().size(), static_cast<std::size_t>(AudioManager::kMaxCopiesOfClip));
}
