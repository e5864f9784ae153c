#include "engine_fixture.h"

#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace {

constexpr engine::MessageId kWound("Wound");
constexpr engine::MessageId kDeath("Death");

class Receiver : public engine::Component {
public:
    void OnMessage(engine::MessageId id, const engine::MessageArg& arg) override {
        if (id == kWound) {
            if (const float* amount = arg.As<float>()) total += *amount;
        }
    }
    float total = 0;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, MessagesGoToTheObjectAndItsParentsAndAreDroppedWithoutReceiver) {
    auto* car = engine::GameObject::Create("car");
    auto* body = engine::GameObject::Create("body", car);
    auto* wheel = engine::GameObject::Create("wheel", body);
    auto* carReceiver = car->AddComponent<Receiver>();
    auto* wheelReceiver = wheel->AddComponent<Receiver>();
    const float hit = -3.5f;
    wheel->SendMessageUpwards(kWound, engine::MessageArg::Of(hit));
    EXPECT_FLOAT_EQ(wheelReceiver->total, -3.5f);
    EXPECT_FLOAT_EQ(carReceiver->total, -3.5f);
    body->SendMessageUpwards(kDeath);            // nobody handles it: nothing happens
    body->SendMessageUpwards(kWound, engine::MessageArg::Of(7));  // wrong payload type is ignored
    EXPECT_FLOAT_EQ(carReceiver->total, -3.5f);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    std::vector<std::string> loaded;
    engine().scenes().RegisterScene("A", [](engine::Scene&) { engine::GameObject::Create("in A"); });
    engine().scenes().RegisterScene("B", [](engine::Scene&) { engine::GameObject::Create("in B"); });
    engine().scenes().RegisterScene("Overlay", [](engine::Scene&) { engine::GameObject::Create("in Overlay"); });
    engine().scenes().sceneLoaded.Add([&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });

    auto* keeper = engine::GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    engine().scenes().LoadScene("A");
    EXPECT_EQ(engine::Find("in A"), nullptr) << "loads happen at the end of the frame";
    Frames(1);
    ASSERT_NE(engine::Find("in A"), nullptr);
    engine().scenes().LoadScene("Overlay", engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_NE(engine::Find("in A"), nullptr);
    EXPECT_NE(engine::Find("in Overlay"), nullptr);
    EXPECT_EQ(engine().scenes().activeScene()->name(), "A");
    engine().scenes().LoadScene("B");
    Frames(1);
    EXPECT_EQ(engine::Find("in A"), nullptr);
    EXPECT_EQ(engine::Find("in Overlay"), nullptr);
    EXPECT_NE(engine::Find("in B"), nullptr);
    EXPECT_EQ(engine::Find("keeper"), keeper);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "Overlay", "B"}));
}

TEST_F(SceneTest, TemplatesBuildWholeBeforeAwake) {
    struct Part : engine::Component {
        int valueAtAwake = -1;
        int value = 0;
        void Awake() override { valueAtAwake = value; }
    };
    engine().templates().Register("Crate", [] {
        auto* go = engine::GameObject::Create("Crate");
        go->AddComponent<Part>()->value = 42;
        return go;
    });
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetPosition({5, 0, 0});
    auto* crate = engine().templates().Instantiate("Crate", {7, 1, 0}, parent);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetComponent<Part>()->valueAtAwake, 42);
    EXPECT_EQ(crate->parent(), parent);
    EXPECT_FLOAT_EQ(crate->transform().position().x, 7);
    EXPECT_EQ(engine().templates().Instantiate("Nope"), nullptr);
}

// A name registered twice is a mistake in the registration pass: the second is refused with
// one error line, and the first stays in use.
TEST_F(SceneTest, ASecondTemplateOrSceneUnderOneNameIsRefusedAndTheFirstKept) {
    EXPECT_TRUE(engine().templates().Register("Crate", [] { return engine::GameObject::Create("first crate"); }));
    EXPECT_FALSE(engine().templates().Register("Crate", [] { return engine::GameObject::Create("second crate"); }));
    EXPECT_TRUE(engine().scenes().RegisterScene("Yard", [](engine::Scene&) { engine::GameObject::Create("first yard"); }));
    EXPECT_FALSE(engine().scenes().RegisterScene("Yard", [](engine::Scene&) { engine::GameObject::Create("second yard"); }));

    std::vector<std::string> errors;
    for (const engine::LogLine& line : log_.lines)
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, (std::vector<std::string>{"template \"Crate\" is registered twice; the first one is kept",
                                                "scene \"Yard\" is registered twice; the first one is kept"}));
    EXPECT_EQ(engine().templates().Count(), 1u);
    EXPECT_EQ(engine().templates().Instantiate("Crate")->name(), "first crate");
    engine().scenes().LoadScene("Yard");
    Frames(1);
    EXPECT_NE(engine::Find("first yard"), nullptr);
    EXPECT_EQ(engine::Find("second yard"), nullptr);
}

TEST_F(SceneTest, SeedSourceReplaysExactly) {
    engine::SeedSource a(99), b(99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.NextSeed(), b.NextSeed());
    engine::Random r(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(3, 9);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 9);
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace
