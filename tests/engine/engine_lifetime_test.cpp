// Everything an engine keeps goes with it: the next engine in the same process starts from nothing.
#include "engine_fixture.h"

#include "engine/core/singleton.h"
#include "engine/localization/localization.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/sound/sound_output.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands for a game manager; the flag shows whether Awake has run yet, which the build test
// depends on.
class Manager : public engine::Component {
public:
    void Awake() override { awake = true; }
    bool awake = false;
};

// A plain object, not a component, that counts its live instances in the caller's integer. That
// integer must outlive the engine owning the table, since the destructor still writes to it.
struct Table {
    explicit Table(int& alive) : alive_(alive) { ++alive_; }
    ~Table() { --alive_; }
    int& alive_;
};

// Not a component, so it can be found only through an explicit binding to an object that
// implements it.
class Interface {
public:
    virtual ~Interface() = default;
};

class Offer : public engine::Component, public Interface {};

// A plain function rather than the fixture, because the test has to end one engine midway and
// start another in the same process.
std::unique_ptr<engine::Engine> Headless() {
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    return std::make_unique<engine::Engine>(std::move(config));
}

// Leaves a mark in each part of the first engine, ends it, then checks that a second one shows
// none of them.
TEST(EngineLifetime, ASecondEngineSharesNothingWithTheFirst) {
    // Declared outside the block so it is still there when the first engine's teardown destroys
    // the table, and can be read afterwards.
    int tables = 0;
    {
        auto first = Headless();
        engine::Preferences().SetString("coins", "12");
        ASSERT_TRUE(first->localization().SetLanguage("uk"));
        first->render().sortingLayers().Set({"Only"});
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        engine::PhysicsWorld::Create({.gravity = {0, -1}});
        engine::Sound().CreateVoice();
        engine::FindOrCreateSingleton<Manager>("_manager", engine::SingletonLifetime::Process);
        // The factory runs to fill the slot and the engine keeps the result, so the count is 1
        // while the engine lives and 0 once it is gone.
        engine::Engine::Get().singletons().Owned<Table>([&] { return std::make_unique<Table>(tables); });
        first->templates().Register("Thing", [] { return engine::GameObject::Create("Thing"); });
        first->scenes().RegisterScene("Somewhere", [](engine::Scene&) {});
        first->RunFrame();
        EXPECT_EQ(engine::Camera::main(), camera);
        EXPECT_EQ(tables, 1);
    }
    EXPECT_EQ(tables, 0) << "the owned table went with its engine";

    auto second = Headless();
    // Checked before anything is created in the second engine, as the object made at the end would
    // count as live.
    EXPECT_EQ(second->objects().liveCount(), 0u);
    EXPECT_FALSE(engine::Preferences().GetString("coins"));
    EXPECT_EQ(second->localization().currentLanguage(), "en");
    EXPECT_NE(second->render().sortingLayers().names(), (std::vector<std::string>{"Default", "Only"}));
    EXPECT_EQ(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
    EXPECT_EQ(second->physics(), nullptr);
    EXPECT_EQ(engine::Sound().voiceCount(), 0u);
    EXPECT_EQ(engine::FindSingleton<Manager>(), nullptr);
    EXPECT_EQ(engine::FindSingleton<Table>(), nullptr);
    EXPECT_FALSE(second->templates().Has("Thing"));
    EXPECT_FALSE(second->scenes().HasScene("Somewhere"));
    auto* object = engine::GameObject::Create("fresh");
    // Also shows that none of the look-ups above made an object, since the first one created here
    // still gets id 1.
    EXPECT_EQ(object->instanceId(), 1u) << "ids count from the start again";
}

using SingletonTest = EngineTest;

TEST_F(SingletonTest, MadeOnFirstUseFoundAtOnceAndKeptAsItsLifetimeSays) {
    engine().scenes().RegisterScene("Next", [](engine::Scene&) {});
    // Made inside a build, it is found before it wakes: a second use makes no second one.
    engine().BeginBuild();
    auto& process = engine::FindOrCreateSingleton<Manager>("_process", engine::SingletonLifetime::Process);
    EXPECT_FALSE(process.awake);
    // The type alone decides the match. The other name and the Scene lifetime are ignored, and the
    // manager stays a Process one, as the scene load below confirms.
    EXPECT_EQ(&engine::FindOrCreateSingleton<Manager>("_again", engine::SingletonLifetime::Scene), &process);
    engine().EndBuild();
    EXPECT_TRUE(process.awake);

    // A derived type has a slot of its own: it is made anew although a Manager exists, and losing
    // it leaves the Manager's entry alone.
    struct SceneManager : Manager {};
    engine::FindOrCreateSingleton<SceneManager>("_scene", engine::SingletonLifetime::Scene);
    engine().scenes().LoadScene("Next");
    // The load takes effect during a frame, not inside LoadScene.
    Frames(1);
    EXPECT_EQ(engine::FindSingleton<Manager>(), &process) << "kept across the load";
    EXPECT_EQ(engine::FindSingleton<SceneManager>(), nullptr) << "gone with its scene";
}

TEST_F(SingletonTest, ABindingEndsWithItsObjectOrItsOwnerAndOnlyTheBoundOneIsUnbound) {
    auto* offer = engine::GameObject::Create("offer")->AddComponent<Offer>();
    auto* other = engine::GameObject::Create("other")->AddComponent<Offer>();
    engine::Singletons& singletons = engine().singletons();
    // The first argument is the object found through the interface and the second the owner whose
    // end removes the binding; here they are the same component.
    singletons.Bind<Interface>(offer, offer);
    // Unbinding an object that is not the bound one changes nothing, so a late goodbye from one
    // cannot remove another's binding.
    singletons.Unbind<Interface>(other);
    EXPECT_EQ(engine::FindSingleton<Interface>(), offer);
    engine::Destroy(&offer->gameObject());
    Frames(1);
    EXPECT_EQ(engine::FindSingleton<Interface>(), nullptr) << "its owner went";

    // Binds under Offer, not Interface, so the slot is empty whatever happened above. The second
    // call finds it taken and leaves it.
    engine::BindSingletonIfNone(other);
    engine::BindSingletonIfNone(engine::GameObject::Create("late")->AddComponent<Offer>());
    EXPECT_EQ(engine::FindSingleton<Offer>(), other) << "the first one stays";
}

TEST_F(SingletonTest, SubscriptionsEndWithTheirOwnerAndOutliveTheirEvent) {
    int heard = 0;
    auto event = std::make_unique<engine::Event<>>();
    {
        // The subscription lives as long as this object. Leaving the block ends it, so of the two
        // raises only the first is heard.
        const engine::Subscription scoped = event->Subscribe([&] { ++heard; });
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(heard, 1) << "ended with its owner";

    // Declared before subscribing because the handler captures it by reference and ends it from
    // inside.
    engine::Subscription self;
    self = event->Subscribe([&] {
        ++heard;
        self.End();  // while it runs
    });
    event->Raise();
    // The handler ended itself during the raise before, so this one adds nothing: 1 from the
    // scoped handler and 1 from this make 2.
    event->Raise();
    EXPECT_EQ(heard, 2);

    engine::Subscription outlived = event->Subscribe([&] { ++heard; });
    event.reset();
    EXPECT_FALSE(outlived.active());
    // Ending a subscription whose event is already destroyed must do nothing rather than reach
    // into the freed event.
    outlived.End();
}

}  // namespace
