#include "audio_fixture.h"

#include <set>

namespace {

const std::set<Audio::Action> kMusic = {
    Audio::Action::OnPreloadMusic,   Audio::Action::OnMainMenuMusic,  Audio::Action::OnStartComixMusic,
    Audio::Action::OnGarageMusic,    Audio::Action::OnGamePlayMusic,  Audio::Action::OnGamePlayMusic2,
    Audio::Action::OnGamePlayMusic3, Audio::Action::OnGamePlayMusic4, Audio::Action::OnFortuneGame,
};

}  // namespace

TEST_F(AudioTest, EveryActionHasABuiltClipAndTheStatesHaveLongMusic) {
    auto& table = AudioActionManager::instance();
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "")) << "a clip file is missing from the build";
    for (Audio::Action action : AllActions()) {
        const AudioAction* entry = table.Find(ActionName(action));
        ASSERT_NE(entry, nullptr) << ActionName(action);
        ASSERT_FALSE(entry->clips.empty()) << ActionName(action);
        EXPECT_EQ(entry->isBackground, kMusic.contains(action)) << ActionName(action);
        for (const AudioActionClip& c : entry->clips) {
            EXPECT_TRUE(std::filesystem::exists(c.clip->path())) << c.clip->name();
            EXPECT_GT(c.clip->length(), kMusic.contains(action) ? 60.0 : 0.0) << c.clip->name();
        }
    }
}

TEST_F(AudioTest, EffectsOfDifferentKindsUseDifferentClips) {
    using A = Audio::Action;
    const A distinct[] = {A::OnShootGun0,     A::OnShootGun1,    A::OnShootGun2,       A::OnShootGun3,
                          A::OnShootGun4,     A::OnShootGun5,    A::OnRocketExplosion, A::OnBombExplosion,
                          A::OnDestroyWood,   A::OnDestroyWall,  A::OnDestroyGlass,    A::OnDestroyMetal,
                          A::OnDestroyGarbage, A::OnZorJump,     A::OnFallZor,         A::OnZorShout,
                          A::OnZorKillBoss,   A::OnClick,        A::OnClickExit,       A::OnCollectCoin,
                          A::OnCandy_Pickup,  A::OnSpinFortuneWheel, A::OnFortuneWin};
    std::set<std::string> clips;
    for (A action : distinct) {
        auto handle = Audio::GetAction(action);
        ASSERT_NE(handle, nullptr) << ActionName(action);
        EXPECT_TRUE(clips.insert(handle->clips[0].clip->name()).second) << ActionName(action);
    }
}

TEST_F(AudioTest, FetchesAreFreshHandlesAndNoneOrMissingPlaysNothing) {
    auto a = Audio::PlayAction(Audio::Action::OnCollectCoin);
    auto b = Audio::PlayAction(Audio::Action::OnCollectCoin);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    ASSERT_EQ(a->sources.size(), 1u);
    EXPECT_NE(a->sources[0].source, b->sources[0].source);
    EXPECT_EQ(Audio::PlayAction(Audio::Action::None), nullptr);
    EXPECT_EQ(Audio::PlayAction(static_cast<Audio::Action>(107)), nullptr);
}

TEST(AudioActionTable, ADamagedTextGivesAnEmptyTable) {
    AudioActionManager table;
    for (const char* text : {"<AudioActionManager><OnClick>", "<Other/>",
                             "<AudioActionManager><OnClick><playType>Sideways</playType></OnClick></AudioActionManager>"}) {
        EXPECT_FALSE(table.Parse(text)) << text;
        EXPECT_EQ(table.size(), 0u);
    }
    EXPECT_TRUE(table.Parse("<AudioActionManager><OnClick><clips><AudioActionClip><clip/></AudioActionClip></clips>"
                            "</OnClick></AudioActionManager>"));
    ASSERT_NE(table.Find("OnClick"), nullptr);
    EXPECT_TRUE(table.Find("OnClick")->clips.empty());
}
