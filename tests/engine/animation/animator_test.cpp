// Animator parameters are interned: set by name or by the kept id, they are one value, and the
// transitions bound at Start read it.
#include "../engine_fixture.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"

#include <functional>

using engine::ConditionMode;

namespace {

// Builds a fresh animated object for one case and hands both parameter ids back through the
// references. The clips carry no curves, since the test looks at state names alone.
engine::Animator* Walker(engine::AnimatorParameter& moving, engine::AnimatorParameter& speed) {
    auto* go = engine::GameObject::Create("Walker");
    auto* clips = go->AddComponent<engine::Animation>();
    for (const char* name : {"Idle", "Walk", "Run"}) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.loop = true;
        clips->AddClip(clip);
    }
    auto* animator = go->AddComponent<engine::Animator>();
    // Taken before Start binds the transitions: the same parameters all the same.
    moving = animator->Parameter("moving");
    speed = animator->Parameter("speed");
    animator->states = {{"Idle", "Idle"}, {"Walk", "Walk"}, {"Run", "Run"}};
    animator->defaultState = "Idle";
    // Order matters here. With both lost and moving set, the entry for Lost is met before the one
    // from Idle to Walk, which is what the unknown state case relies on. Speed has to exceed 5, so
    // the cases set 6.
    animator->transitions = {
        {"*", "Lost", {{"lost", ConditionMode::If}}},
        {"*", "Run", {{"speed", ConditionMode::Greater, 5}}},
        {"Idle", "Walk", {{"moving", ConditionMode::If}}},
        {"Walk", "Idle", {{"moving", ConditionMode::IfNot}}},
    };
    return animator;
}

}  // namespace

TEST_F(EngineTest, AnimatorParametersByNameAndByIdAreOne) {
    using Set = std::function<void(engine::Animator&, engine::AnimatorParameter moving, engine::AnimatorParameter speed)>;
    // Each case runs one setter against a new animator in Idle and names the state expected one
    // frame later.
    struct Case {
        const char* how;
        Set set;
        const char* state;
    } cases[] = {
        {"bool by name", [](auto& a, auto, auto) { a.SetBool("moving", true); }, "Walk"},
        {"bool by id", [](auto& a, auto moving, auto) { a.SetBool(moving, true); }, "Walk"},
        {"float by name", [](auto& a, auto, auto) { a.SetFloat("speed", 6); }, "Run"},
        {"float by id", [](auto& a, auto, auto speed) { a.SetFloat(speed, 6); }, "Run"},
        {"int by name", [](auto& a, auto, auto) { a.SetInteger("speed", 6); }, "Run"},
        {"by id, then cleared by name",
         [](auto& a, auto moving, auto) {
             // Both calls land before the next frame. Were the id and the name two separate
             // values, the true set by id would survive and the state would become Walk.
             a.SetBool(moving, true);
             a.SetBool("moving", false);
         },
         "Idle"},
        // A state no one has: the transition fires and changes nothing, and those after it wait.
        {"to an unknown state",
         [](auto& a, auto moving, auto) {
             a.SetBool("lost", true);
             a.SetBool(moving, true);
         },
         "Idle"},
    };
    for (const Case& c : cases) {
        engine::AnimatorParameter moving, speed;
        engine::Animator* animator = Walker(moving, speed);
        // The first frame runs Start, so the default state is entered and the transitions are
        // bound before the case sets anything.
        Frames(1);
        ASSERT_EQ(animator->currentState(), "Idle") << c.how;
        c.set(*animator, moving, speed);
        Frames(1);
        EXPECT_EQ(animator->currentState(), c.state) << c.how;
        EXPECT_EQ(animator->GetBool("moving"), animator->GetBool(moving)) << c.how;
        // Also covers the integer case: SetInteger stores 6 under speed, and the Greater condition
        // compares it with 5 just as it does a float.
        EXPECT_EQ(animator->GetFloat("speed"), animator->GetFloat(speed)) << c.how;
        EXPECT_FALSE(animator->GetBool("never set")) << c.how;
        // Destruction waits for the end of a frame, so one more frame clears this Walker before
        // the next case makes its own.
        engine::Destroy(&animator->gameObject());
        Frames(1);
    }
}
