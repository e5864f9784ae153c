// Per-frame calls reach only the components that do something in them, in the order the
// components were made, while many come and go around them.
#include "engine_fixture.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<int> g_order;

// Does something only in the calls it is told to; leaves the rest to the empty defaults.
class OnlyUpdate : public engine::Component {
public:
    explicit OnlyUpdate(int id) : id_(id) {}
    void Update() override { g_order.push_back(id_); }

private:
    int id_;
};

class OnlyLate : public engine::Component {
public:
    explicit OnlyLate(int id) : id_(id) {}
    void LateUpdate() override { g_order.push_back(-id_); }

private:
    int id_;
};

class Silent : public engine::Component {};

// Overrides Update through a class in between, which itself left it to the default.
class Middle : public engine::Component {
public:
    void FixedUpdate() override { ++fixedSteps; }
    int fixedSteps = 0;
};
class Leaf : public Middle {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// Brings objects back during its Update.
class Waker : public engine::Component {
public:
    void Update() override {
        g_order.push_back(1000);
        for (engine::GameObject* o : wake) o->SetActive(true);
        wake.clear();
    }
    std::vector<engine::GameObject*> wake;
};

class FrameCallOrderTest : public EngineTest {
protected:
    FrameCallOrderTest() { g_order.clear(); }
};

TEST_F(FrameCallOrderTest, CallsKeepTheOrderOfMakingAsComponentsComeAndGo) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        auto* o = engine::GameObject::Create("o");
        o->AddComponent<Silent>();
        if (i % 3 == 0) o->AddComponent<OnlyLate>(i);
        o->AddComponent<OnlyUpdate>(i);
        objects.push_back(o);
    }
    Frames(2);
    // Most go, enough for the lists to be packed at the end of the frame; the rest keep order.
    for (int i = 0; i < 300; ++i)
        if (i % 5 != 0) engine::Destroy(objects[static_cast<std::size_t>(i)]);
    Frames(1);
    for (int i = 300; i < 310; ++i) engine::GameObject::Create("late")->AddComponent<OnlyUpdate>(i);
    objects[5]->SetActive(false);
    g_order.clear();
    Frames(1);

    std::vector<int> want;
    for (int i = 0; i < 300; i += 5)
        if (i != 5) want.push_back(i);
    for (int i = 300; i < 310; ++i) want.push_back(i);
    for (int i = 0; i < 300; i += 5)
        if (i != 5 && i % 3 == 0) want.push_back(-i);
    EXPECT_EQ(g_order, want);

    objects[5]->SetActive(true);
    g_order.clear();
    Frames(1);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), 5), 1) << "back in its place after a pause";
    EXPECT_EQ(g_order[1], 5);
}

TEST_F(FrameCallOrderTest, WhatComesBackDuringAPassIsMetWhenItsPlaceIsStillAhead) {
    // Enough of them before the waker that their places are packed away while they sleep.
    std::vector<engine::GameObject*> before;
    for (int i = 0; i < 100; ++i) {
        before.push_back(engine::GameObject::Create("before"));
        before.back()->AddComponent<OnlyUpdate>(i);
    }
    auto* waker = engine::GameObject::Create("waker")->AddComponent<Waker>();
    auto* after = engine::GameObject::Create("after");
    after->AddComponent<OnlyUpdate>(500);
    Frames(1);
    for (engine::GameObject* o : before) o->SetActive(false);
    after->SetActive(false);
    Frames(2);
    waker->wake = before;
    waker->wake.push_back(after);
    g_order.clear();
    Frames(1);
    EXPECT_EQ(g_order, (std::vector<int>{1000, 500})) << "the pass is past the places of the first hundred";
    g_order.clear();
    Frames(1);
    ASSERT_EQ(g_order.size(), 102u);
    EXPECT_EQ(g_order[99], 99);
    EXPECT_EQ(g_order[100], 1000);
    EXPECT_EQ(g_order[101], 500);
}

TEST_F(FrameCallOrderTest, AnOverrideBelowAClassThatLeftTheCallEmptyStillRuns) {
    auto* leaf = engine::GameObject::Create("leaf")->AddComponent<Leaf>();
    Frames(6);
    EXPECT_EQ(leaf->updates, 6);
    EXPECT_GT(leaf->fixedSteps, 0);
}

}  // namespace
