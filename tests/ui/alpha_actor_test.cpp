#include "engine/engine_fixture.h"

#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "progress/progress.h"
#include "ui/alpha_actor.h"
#include "ui/tween_scale.h"

#include <vector>

namespace {

class AlphaActorTest : public EngineTest {
protected:
    ~AlphaActorTest() override { engine::Engine::Get().localization().SetSystemLanguageOverride(""); }
};

TEST_F(AlphaActorTest, NegativeOutTimeFadesInWaitsAndCallsBackWithoutFadingOut) {
    Progress::levels().Lang = "en";
    auto* object = engine::GameObject::Create("Logo");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* actor = object->AddComponent<AlphaActor>();
    actor->target = sprite;
    actor->inTime = 0.5f;
    actor->stayTime = 0.5f;
    actor->outTime = -1;
    int calls = 0;
    actor->callback.Add([&] { ++calls; });
    engine().time().timeScale = 0;  // running puts game time back to normal speed

    Frames(15);
    EXPECT_FLOAT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_GT(sprite->color().a, 0.3f);
    EXPECT_LT(sprite->color().a, 0.7f);
    Frames(25);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    EXPECT_EQ(calls, 0) << "still staying";
    Frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f) << "no fade-out";
    Frames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(AlphaActorTest, FirstLanguageComesFromTheDeviceWhenSupported) {
    struct Case {
        const char* device;
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {"Ukrainian", "", "uk"},
        {"Russian", "", "ru"},
        {"German", "", "en"},     // no supported match: English
        {"", "", "en"},
        {"Russian", "uk", "uk"},  // a stored choice stands
    };
    for (const Case& c : cases) {
        engine::Engine::Get().localization().SetSystemLanguageOverride(c.device);
        Progress::levels().Lang = c.stored;
        AlphaActor::ChooseFirstLanguage();
        EXPECT_EQ(Progress::levels().Lang, c.expected) << c.device;
        EXPECT_EQ(engine::Engine::Get().localization().currentLanguage(), c.expected) << c.device;
    }
}

TEST_F(EngineTest, TweenScaleLeftAtItsDefaultStartPulsesBetweenTheAuthoredScaleAndTheEnd) {
    engine().BeginBuild();
    auto* object = engine::GameObject::Create("Button");
    object->transform().SetLocalScale({2, 2});
    auto* tween = object->AddComponent<TweenScale>();
    tween->EndScale = {3, 4, 1};
    tween->_Time = 0.5f;
    engine().EndBuild();
    std::vector<float> xs;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        xs.push_back(object->transform().localScale().x);
    }
    EXPECT_FLOAT_EQ(*std::min_element(xs.begin(), xs.end()), 2.0f);
    EXPECT_FLOAT_EQ(*std::max_element(xs.begin(), xs.end()), 3.0f);
    EXPECT_NEAR(xs[14], 2.5f, 0.05f);                 // half way out after a quarter second
    EXPECT_FLOAT_EQ(xs[29], 3.0f);                    // at the end after half a second
    EXPECT_NEAR(xs[44], 2.5f, 0.05f);                 // on the way back
    EXPECT_NEAR(xs[89], 3.0f, 0.05f);                 // and out again: it loops
    EXPECT_NEAR(object->transform().localScale().y, 2 + 2 * (xs.back() - 2), 1e-3f);
}

}  // namespace
