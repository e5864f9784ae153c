/*
 * Checks the action table at three levels: the table the game ships with its sound files, tables
 * parsed directly from text, and tables written into a temporary asset root. The shipped rows are
 * checked for existing clips, long music and a smooth loop. The other tests fix how bad input is
 * treated: a damaged table gives no rows at all, while a bad clip is dropped and its row kept. A
 * kept row without clips yields a handle that plays nothing, and an action without a row yields
 * null.
 */
#include "audio_fixture.h"
#include "sound_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// The actions expected to be background music; each action outside this set must be an effect. A
// new music action has to be added here as well.
const std::set<Audio::Action> kMusic = {
    Audio::Action::OnPreloadMusic,   Audio::Action::OnMainMenuMusic,  Audio::Action::OnStartComixMusic,
    Audio::Action::OnGarageMusic,    Audio::Action::OnGamePlayMusic,  Audio::Action::OnGamePlayMusic2,
    Audio::Action::OnGamePlayMusic3, Audio::Action::OnGamePlayMusic4, Audio::Action::OnFortuneGame,
};

}  // namespace

TEST_F(AudioTest, EveryActionHasABuiltClipAndTheStatesHaveLongMusic) {
    // The table is fetched before the log is examined, because missing clips are reported while it
    // is read.
    auto& table = AudioActionManager::instance();
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "")) << "a clip file is missing from the build";
    for (Audio::Action action : AllActions()) {
        const AudioAction* entry = table.Find(action);
        ASSERT_NE(entry, nullptr) << ActionName(action);
        ASSERT_FALSE(entry->clips.empty()) << ActionName(action);
        EXPECT_EQ(entry->isBackground, kMusic.contains(action)) << ActionName(action);
        for (const AudioActionClip& c : entry->clips) {
            EXPECT_TRUE(std::filesystem::exists(c.clip->path())) << c.clip->name();
            // Music has to be longer than a minute, while an effect only needs a length above
            // zero.
            EXPECT_GT(c.clip->length(), kMusic.contains(action) ? 60.0 : 0.0) << c.clip->name();
        }
    }
}

TEST_F(AudioTest, MusicLoopsWithoutAJumpAtTheSeam) {
    for (Audio::Action action : kMusic) {
        const AudioAction* entry = AudioActionManager::instance().Find(action);
        ASSERT_TRUE(entry && !entry->clips.empty()) << ActionName(action);
        const engine::SoundClip& clip = *entry->clips[0].clip;
        EXPECT_EQ(clip.path().extension(), ".ogg") << ActionName(action) << ": music ships compressed";
        std::vector<float> pcm;  // interleaved stereo
        ASSERT_TRUE(ReadSound(clip.path(), pcm)) << ActionName(action);
        constexpr int channels = 2;
        // That is 176400 samples, two seconds of stereo. It also keeps the subtraction of 4097
        // frames below from wrapping round, as the count is unsigned.
        ASSERT_GT(pcm.size(), 2u * channels * 44100);
        // The length read from the file's pages is the one the decoder gives, to the sample.
        EXPECT_NEAR(static_cast<double>(pcm.size() / channels) / 44100.0, clip.length(), 0.5 / 44100) << ActionName(action);
        // The step from the last frame to the first must be no bigger than the piece's own
        // steps around its ends, or the loop clicks.
        float largestStep = 0;
        const std::size_t frames = pcm.size() / channels;
        // Two windows of 4096 steps are measured, one at each end. The last step begins at frames
        // - 4097 + 4095 = frames - 2, so reading i + 1 stops exactly at the last frame.
        for (std::size_t f : {std::size_t{0}, frames - 4097})
            for (std::size_t i = f; i < f + 4096; ++i)
                for (int c = 0; c < channels; ++c)
                    largestStep = std::max(largestStep, std::abs(pcm[(i + 1) * channels + c] - pcm[i * channels + c]));
        // The seam may be half the largest step found in either channel, but at least 64 / 32768,
        // about 0.002, so that nearly silent ends do not fail on tiny differences. A largest step
        // of 0.02 allows 0.01; one of 0.001 falls back to the floor.
        for (int c = 0; c < channels; ++c)
            EXPECT_LE(std::abs(pcm[c] - pcm[(frames - 1) * channels + c]), std::max(largestStep / 2, 64 / 32768.0f))
                << ActionName(action) << " channel " << c;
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
        // The insertion reports false when the name is already in the set, so a failure names the
        // later of two actions that share a clip. Only the first clip of each action is compared.
        EXPECT_TRUE(clips.insert(handle->clips[0].clip->name()).second) << ActionName(action);
    }
}

TEST_F(AudioTest, FetchesAreFreshHandlesAndNoneOrMissingPlaysNothing) {
    auto a = Audio::PlayAction(Audio::Action::OnCollectCoin);
    auto b = Audio::PlayAction(Audio::Action::OnCollectCoin);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    ASSERT_EQ(a->sources.size(), 1u);
    // Both handles are still held, and the second play must not take over the source of the first.
    EXPECT_NE(a->sources[0].source, b->sources[0].source);
    EXPECT_EQ(Audio::PlayAction(Audio::Action::None), nullptr);
    // A number that belongs to no action, which must be treated like a missing row.
    EXPECT_EQ(Audio::PlayAction(static_cast<Audio::Action>(107)), nullptr);
}

TEST(AudioActionTable, ADamagedTextGivesAnEmptyTable) {
    // A table of the test's own, so the shared instance is left as it is.
    AudioActionManager table;
    // An element left open, a wrong root and an unknown play type each reject the whole text, so
    // no row read before the error may remain.
    for (const char* text : {"<AudioActionManager><OnClick>", "<Other/>",
                             "<AudioActionManager><OnClick><playType>Sideways</playType></OnClick></AudioActionManager>"}) {
        EXPECT_FALSE(table.Parse(text)) << text;
        EXPECT_EQ(table.size(), 0u);
    }
    // An empty clip element is not damage: the parse succeeds and the row stays, without that
    // clip.
    EXPECT_TRUE(table.Parse("<AudioActionManager><OnClick><clips><AudioActionClip><clip/></AudioActionClip></clips>"
                            "</OnClick></AudioActionManager>"));
    ASSERT_NE(table.Find(Audio::Action::OnClick), nullptr);
    EXPECT_TRUE(table.Find(Audio::Action::OnClick)->clips.empty());
}

namespace {

// An asset root of the test's own, searched before the game's.
class AudioTableFileTest : public AudioTest {
protected:
    AudioTableFileTest() {
        // The process id keeps test runs going on at the same time out of each other's files.
        root_ = std::filesystem::temp_directory_path() / ("dustrun_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "settings/Audio");
        std::filesystem::create_directories(root_ / "audio/sfx");
        // Clips that a test does not write here, such as audio/sfx/click, still come from the
        // game's own root.
        engine().assets().AddRoot(root_);
    }
    ~AudioTableFileTest() override { std::filesystem::remove_all(root_); }

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. The folder must exist already, which the constructor sees to.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
    // Call this before the test first asks for the table, as it is read from the file at that
    // point.
    void WriteTable(const std::string& body) {
        Write("settings/Audio/AudioActionManager.xml", "<AudioActionManager>" + body + "</AudioActionManager>");
    }
    static std::string Entry(const std::string& action, std::initializer_list<const char*> clips) {
        std::string text = "<" + action + "><clips>";
        for (const char* c : clips) text += std::string("<AudioActionClip><clip>") + c + "</clip></AudioActionClip>";
        return text + "</clips></" + action + ">";
    }

    std::filesystem::path root_;
};

}  // namespace

TEST_F(AudioTableFileTest, AMissingOrUnreadableClipIsNamedOnceAndSkipped) {
    Write("audio/sfx/broken.wav", "not a sound");
    WriteTable(Entry("OnClick", {"audio/sfx/nowhere", "audio/sfx/click"}) + Entry("OnBuyItem", {"audio/sfx/nowhere"}) +
               Entry("OnClickExit", {""}) + Entry("OnCollectCoin", {"audio/sfx/broken"}));
    auto& table = AudioActionManager::instance();
    EXPECT_EQ(table.size(), 4u);
    // Two warnings for three bad references: "nowhere" is used by two rows but named once,
    // "broken" is named once, and the empty clip gives no warning.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "\"audio/sfx/nowhere\""));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "\"audio/sfx/broken\""));

    auto click = Audio::PlayAction(Audio::Action::OnClick);
    ASSERT_EQ(click->clips.size(), 1u);
    EXPECT_EQ(Audible(), std::vector<std::string>{"audio/sfx/click"});
    // These rows lost their only clip, yet they still give a handle, unlike an action that has no
    // row.
    for (Audio::Action silent : {Audio::Action::OnBuyItem, Audio::Action::OnClickExit, Audio::Action::OnCollectCoin}) {
        auto handle = Audio::PlayAction(silent);
        ASSERT_NE(handle, nullptr) << ActionName(silent);
        EXPECT_TRUE(handle->clips.empty()) << ActionName(silent);
    }
    Frames(2);
    EXPECT_FALSE(Audio::GetAction(Audio::Action::OnClickExit)->sequenceRunning());
    EXPECT_EQ(Audible(), std::vector<std::string>{"audio/sfx/click"});
    EXPECT_EQ(Audio::GetAction(Audio::Action::OnMainMenuMusic), nullptr) << "not in this table";
}

TEST_F(AudioTableFileTest, EachActionPlaysItsOwnRowAndTheGapsPlayNothing) {
    using A = Audio::Action;
    struct Case {
        A action;
        const char* row;  // its row in the table; null: none
        const char* clip;
    } cases[] = {
        {A::OnMainMenuMusic, "OnMainMenuMusic", "audio/sfx/click"},  // the first number
        {A::OnClickExit, "OnClickExit", "audio/sfx/click_exit"},     // before the gap at 107
        {A::OnBuyItem, "OnBuyItem", "audio/sfx/buy"},                // after it
        {A::OnPopBalloon, "OnPopBalloon", "audio/sfx/coin"},         // after the gap at 166
        {A::OnGamePlayMusic4, "OnGamePlayMusic4", "audio/sfx/candy"},  // the last number
        {static_cast<A>(99), nullptr, nullptr},
        {static_cast<A>(107), nullptr, nullptr},
        {static_cast<A>(166), nullptr, nullptr},
        {static_cast<A>(184), nullptr, nullptr},
        {A::OnClick, nullptr, nullptr},  // an action the table has no row for
    };
    // Each of the five rows gets a different clip, so a lookup shifted by one at a gap in the
    // numbers would show another row's clip name.
    std::string body;
    for (const Case& c : cases)
        if (c.row) body += Entry(c.row, {c.clip});
    WriteTable(body);
    for (const Case& c : cases) {
        auto handle = Audio::GetAction(c.action);
        if (!c.row) {
            EXPECT_EQ(handle, nullptr) << static_cast<int>(c.action);
            continue;
        }
        ASSERT_NE(handle, nullptr) << c.row;
        ASSERT_EQ(handle->clips.size(), 1u) << c.row;
        EXPECT_EQ(handle->clips[0].clip->name(), c.clip) << c.row;
    }
}

TEST_F(AudioTableFileTest, ADamagedTableIsEmptyWithOneErrorLine) {
    Write("settings/Audio/AudioActionManager.xml", "<AudioActionManager><OnClick>");
    EXPECT_EQ(AudioActionManager::instance().size(), 0u);
    // Asked a second time on purpose: a failed read must not be repeated, or the error would be
    // logged twice.
    EXPECT_EQ(AudioActionManager::instance().size(), 0u);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Audio/AudioActionManager"));
    EXPECT_EQ(Audio::PlayAction(Audio::Action::OnClick), nullptr);
}
