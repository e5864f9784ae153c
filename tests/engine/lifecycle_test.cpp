/*
 * Pins down when components get their calls from creation to destruction, and how activation,
 * scene loads and the object tree affect them. A recording component writes its one-time calls to
 * a shared list, which the tests compare whole, so a missing, extra or misplaced call fails.
 * Per-frame calls go to counters instead. Creation and activation take effect at once, while
 * destruction and scene loads need a frame to pass, so the tests step the fixture's clock between
 * acting and checking.
 */
#include "engine_fixture.h"

#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace {

// Shared by all recorders, so calls from several objects stay in one sequence. Being global, it
// outlives the engine of each test and has to be cleared for the next.
std::vector<std::string> g_calls;

// Writes the calls that mark a change of state under its tag, and merely counts those repeated
// each frame, which would otherwise swamp the list.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
    int fixedUpdates = 0, updates = 0, lateUpdates = 0;

private:
    std::string tag_;
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, OrderFromCreationToDestroy) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    // Both have run by the time AddComponent returns; Start waits for the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_EQ(r->updates, 0);
    Frames(1);
    EXPECT_EQ(g_calls.back(), "a.Start");
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->lateUpdates, 1);
    engine::Destroy(go);
    EXPECT_EQ(g_calls.back(), "a.Start") << "destroy waits for the end of the frame";
    // Taken after Destroy, yet it still holds: a queued object counts as alive until the frame
    // ends.
    engine::Ref<engine::GameObject> ref(go);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, FixedStepRunsEveryTwentyMillisecondsOfGameTime) {
    auto* r = engine::GameObject::Create("a")->AddComponent<Recorder>("a");
    Frames(60);  // one second at 60 frames per second
    // One second of game time in steps of 0.02 s gives 50 fixed steps, though 60 frames ran.
    EXPECT_EQ(r->fixedUpdates, 50);
    engine().time().timeScale = 0;
    Frames(30);
    EXPECT_EQ(r->fixedUpdates, 50) << "no physics while paused";
    EXPECT_EQ(r->updates, 90) << "frames go on while paused";
    engine().time().timeScale = 2;
    Frames(30);
    // 30 frames of 1/60 s at double speed are again one second of game time, so 50 more steps join
    // the first 50.
    EXPECT_EQ(r->fixedUpdates, 100);
}

TEST_F(LifecycleTest, ActivationCascadesOverTheSubtree) {
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", root);
    auto* grandchild = engine::GameObject::Create("grandchild", child);
    // The child gets no recorder, so the list holds calls from the root and the grandchild only.
    root->AddComponent<Recorder>("root");
    grandchild->AddComponent<Recorder>("gc");
    child->SetActive(false);
    grandchild->SetActive(false);
    // Drops the calls from the setup, among them the grandchild's Awake, which is why only
    // OnEnable is expected of it at the end.
    g_calls.clear();

    root->SetActive(false);
    // The grandchild was already inactive, so switching off the root tells it nothing a second
    // time.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"root.OnDisable"}));
    root->SetActive(true);
    // Switching the root back on does not switch on a child that was turned off on its own: each
    // object keeps its own flag.
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf() == false);

    g_calls.clear();
    grandchild->SetActive(true);  // still under an inactive child
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // The grandchild's own flag was set above without effect; it becomes active now that its last
    // inactive ancestor does.
    child->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"gc.OnEnable"}));
    EXPECT_TRUE(grandchild->activeInHierarchy());
}

// Two ways to hold Awake back: an inactive object, and an open build. In both, Awake and OnEnable
// then come together, in that order, as soon as the hold ends.
TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndForTheEndOfABuild) {
    auto* go = engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    g_calls.clear();
    engine().BeginBuild();
    engine::GameObject::Create("b")->AddComponent<Recorder>("b");
    EXPECT_TRUE(g_calls.empty());
    engine().EndBuild();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoUpdates) {
    auto* go = engine::GameObject::Create("a");
    // The build keeps AddComponent from enabling the component at once, which leaves room to
    // disable it before its first OnEnable.
    engine().BeginBuild();
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    engine().EndBuild();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake"}));
    Frames(2);
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    Frames(1);
    // Start was put off along with the updates, and comes in the first frame after enabling, the
    // same frame that brings the first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start"}));
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndInvalidatesReferences) {
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", root);
    auto* comp = child->AddComponent<Recorder>("c");
    // Refers to a component on the child, though the root is what gets destroyed, so it shows that
    // the whole subtree goes.
    engine::Ref<Recorder> ref(comp);
    engine::Destroy(root);
    engine::Destroy(root);  // twice is harmless
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::Find("child"), nullptr);
}

// Queues another object of its scene for destruction as it goes (a driver taking his health bar).
class TakesAlong : public engine::Component {
public:
    // A Ref rather than a plain pointer, since the other object may be gone by the time it is
    // asked for.
    engine::Ref<engine::GameObject> other;
    void OnDestroy() override { engine::Destroy(other.Get()); }
};

TEST_F(LifecycleTest, WhatAGoingObjectQueuesIsSkippedWhenItsSceneFreesItFirst) {
    engine().scenes().RegisterScene("Race", [](engine::Scene&) {
        // Made before the driver and handed to it, so the driver's OnDestroy has a live bar to
        // queue.
        auto* bar = engine::GameObject::Create("bar");
        bar->AddComponent<Recorder>("bar");
        engine::GameObject::Create("driver")->AddComponent<TakesAlong>()->other = bar;
    });
    engine().scenes().RegisterScene("Garage", [](engine::Scene&) {});
    engine().scenes().LoadScene("Race");
    Frames(2);
    g_calls.clear();
    // The driver goes first and queues the bar, which the unload then frees before the queue runs.
    engine().scenes().LoadScene("Garage");
    Frames(2);
    // Each call appears once: the entry left in the queue for the freed bar is passed over rather
    // than destroying it again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"bar.OnDisable", "bar.OnDestroy"}));
}

TEST_F(LifecycleTest, LookupByNameTagAndComponent) {
    auto* a = engine::GameObject::Create("Car");
    a->SetTag("Player");
    auto* b = engine::GameObject::Create("Wheel", a);
    b->AddComponent<Recorder>("w");
    EXPECT_EQ(engine::Find("Wheel"), b);
    EXPECT_EQ(engine::FindWithTag("Player"), a);
    EXPECT_EQ(a->FindChild("Wheel"), b);
    EXPECT_NE(a->GetComponentInChildren<Recorder>(), nullptr);
    b->SetActive(false);
    EXPECT_EQ(engine::Find("Wheel"), nullptr) << "look-ups see active objects only";
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    // Passing true includes inactive objects, so the same search now finds the recorder.
    EXPECT_NE(a->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionWhenAsked) {
    auto* parent = engine::GameObject::Create("p");
    parent->transform().SetPosition({10, 5, 0});
    parent->transform().SetRotation(90);
    auto* child = engine::GameObject::Create("c");
    child->transform().SetPosition({10, 6, 0});
    child->SetParent(parent, true);
    EXPECT_NEAR(child->transform().position().x, 10, 1e-4);
    EXPECT_NEAR(child->transform().position().y, 6, 1e-4);
    // The child sits at world offset (0, 1) from the parent at (10, 5). Undoing the parent's 90
    // degree turn makes that (1, 0) in local terms. The tolerance allows for rounding in the
    // rotation.
    EXPECT_NEAR(child->transform().localPosition().x, 1, 1e-4) << "one unit up is local +x after a 90 degree turn";
}

}  // namespace
