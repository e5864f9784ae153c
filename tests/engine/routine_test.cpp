#include "engine_fixture.h"

#include <string>
#include <vector>

namespace {

class Host : public engine::Component {};

class RoutineTest : public EngineTest {
protected:
    Host* MakeHost() { return engine::GameObject::Create("host")->AddComponent<Host>(); }
    std::vector<std::string> trace;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOneStepPerFrame) {
    Host* host = MakeHost();
    host->StartRoutine([](std::vector<std::string>& t) -> engine::Routine {
        t.push_back("a");
        co_await engine::WaitFrames{1};
        t.push_back("b");
        co_await engine::WaitFrames{2};
        t.push_back("c");
    }(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    Frames(1);
    EXPECT_EQ(trace.size(), 2u);
    Frames(1);
    EXPECT_EQ(trace.back(), "c");
    EXPECT_EQ(engine().routines().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsHaltAtTimeScaleZeroRealWaitsGoOn) {
    Host* host = MakeHost();
    bool scaledDone = false, realDone = false;
    host->StartRoutine([](bool& done) -> engine::Routine {
        co_await engine::WaitSeconds{0.5f};
        done = true;
    }(scaledDone));
    host->StartRoutine([](bool& done) -> engine::Routine {
        co_await engine::WaitRealSeconds{0.5f};
        done = true;
    }(realDone));
    engine().time().timeScale = 0;
    Frames(60);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    engine().time().timeScale = 1;
    Frames(29);
    EXPECT_FALSE(scaledDone);
    Frames(2);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, PredicateNestedRoutineAndRunningIdWaits) {
    Host* host = MakeHost();
    bool go = false;
    auto child = [](std::vector<std::string>& t) -> engine::Routine {
        co_await engine::WaitFrames{2};
        t.push_back("child done");
    };
    host->StartRoutine([](std::vector<std::string>& t, bool& flag, auto makeChild) -> engine::Routine {
        co_await engine::WaitUntil{[&flag] { return flag; }};
        t.push_back("flag");
        co_await makeChild(t);
        t.push_back("after child");
    }(trace, go, child));
    Frames(3);
    EXPECT_TRUE(trace.empty());
    go = true;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"flag"}));
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"flag", "child done", "after child"}));
}

TEST_F(RoutineTest, StopsWhenHostGoesInactiveOrIsDestroyedButNotWhenDisabled) {
    Host* a = MakeHost();
    Host* b = MakeHost();
    Host* c = MakeHost();
    int ticks[3] = {0, 0, 0};
    auto counter = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::WaitFrames{1};
        }
    };
    a->StartRoutine(counter(ticks[0]));
    b->StartRoutine(counter(ticks[1]));
    c->StartRoutine(counter(ticks[2]));
    Frames(2);
    a->gameObject().SetActive(false);
    engine::Destroy(&b->gameObject());
    c->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(ticks[0], 3);
    EXPECT_EQ(ticks[1], 4) << "the destroyed host's routine ran until the frame ended";
    EXPECT_EQ(ticks[2], 6) << "a disabled component keeps its routines";
    a->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks[0], 3) << "reactivation does not restart a stopped routine";
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    struct Late : engine::Component {
        std::vector<std::string>* t;
        void LateUpdate() override { t->push_back("late"); }
    };
    Host* host = MakeHost();
    auto* late = engine::GameObject::Create("late")->AddComponent<Late>();
    late->t = &trace;
    Frames(1);
    trace.clear();
    struct Starter : engine::Component {
        std::vector<std::string>* t;
        void Update() override {
            if (started) return;
            started = true;
            StartRoutine([](std::vector<std::string>& tr) -> engine::Routine {
                co_await engine::WaitEndOfFrame{};
                tr.push_back("end of frame");
            }(*t));
        }
        bool started = false;
    };
    auto* starter = host->gameObject().AddComponent<Starter>();
    starter->t = &trace;
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "end of frame", "late"}));
}

TEST_F(RoutineTest, RoutineMayStopItselfThroughItsHost) {
    Host* host = MakeHost();
    int after = 0;
    host->StartRoutine([](Host* h, int& n) -> engine::Routine {
        co_await engine::WaitFrames{1};
        h->gameObject().SetActive(false);
        ++n;
        co_await engine::WaitFrames{1};
        ++n;
    }(host, after));
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine().routines().Count(), 0u);
}

}  // namespace
