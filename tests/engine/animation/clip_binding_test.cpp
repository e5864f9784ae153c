// A clip's curves find their objects by path when the clip is added and again only once the
// hierarchy under the animated object has changed.
#include "../engine_fixture.h"

#include "engine/animation/animation.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

#include <functional>

using engine::AnimProperty;
using engine::GameObject;

namespace {

// A rig whose arm holds a hand; the clip slides the hand from x 0 to 10 and fades it out.
struct Rig {
    GameObject* root = GameObject::Create("Rig");
    GameObject* arm = GameObject::Create("Arm", root);
    GameObject* otherArm = GameObject::Create("OtherArm", root);
    GameObject* hand = GameObject::Create("Hand", arm);
    engine::Animation* animation = root->AddComponent<engine::Animation>();

    Rig() {
        engine::AnimationClip wave;
        wave.name = "Wave";
        wave.Key("Arm/Hand", AnimProperty::PositionX, 0, 0).Key("Arm/Hand", AnimProperty::PositionX, 1, 10);
        wave.Key("Arm/Hand", AnimProperty::ColorA, 0, 1).Key("Arm/Hand", AnimProperty::ColorA, 1, 0);
        animation->AddClip(wave);
    }
};

}  // namespace

TEST_F(EngineTest, CurvesFollowTheHierarchyWhenItChanges) {
    struct Case {
        const char* change;
        // Changes the rig; returns the object the curves should now write to, or null.
        std::function<GameObject*(Rig&)> apply;
    } cases[] = {
        {"nothing", [](Rig& r) { return r.hand; }},
        {"the hand renamed", [](Rig& r) { r.hand->SetName("Fist"); return static_cast<GameObject*>(nullptr); }},
        {"the arm renamed", [](Rig& r) { r.arm->SetName("Wing"); return static_cast<GameObject*>(nullptr); }},
        {"another hand takes the name",
         [](Rig& r) {
             r.hand->SetName("Old");
             return GameObject::Create("Hand", r.arm);
         }},
        {"the hand moved to the other arm",
         [](Rig& r) {
             r.hand->SetParent(r.otherArm);
             return static_cast<GameObject*>(nullptr);
         }},
        {"the other arm renamed to take the path",
         [](Rig& r) {
             r.hand->SetParent(r.otherArm);
             r.arm->SetName("Spare");
             r.otherArm->SetName("Arm");
             return r.hand;
         }},
        {"a sprite added to the hand",
         [](Rig& r) {
             r.hand->AddComponent<engine::SpriteRenderer>();
             return r.hand;
         }},
    };
    for (const Case& c : cases) {
        Rig rig;
        engine::Ref<GameObject> oldHand = rig.hand;
        ASSERT_TRUE(rig.animation->Sample("Wave", 0.25f));
        GameObject* expected = c.apply(rig);
        ASSERT_TRUE(rig.animation->Sample("Wave", 0.5f));
        if (expected) {
            EXPECT_FLOAT_EQ(expected->transform().localPosition().x, 5) << c.change;
            if (auto* sprite = expected->GetComponent<engine::SpriteRenderer>()) {
                EXPECT_FLOAT_EQ(sprite->color().a, 0.5f) << c.change;
            }
        }
        if (GameObject* old = oldHand.Get(); old && old != expected) {
            EXPECT_FLOAT_EQ(old->transform().localPosition().x, 2.5f) << c.change << ": the old hand keeps its pose";
        }
        engine::Destroy(rig.root);
        Frames(1);
    }
}

TEST_F(EngineTest, ACurveOutlivesTheObjectItWroteTo) {
    Rig rig;
    ASSERT_TRUE(rig.animation->Play("Wave"));
    Frames(1);
    engine::Destroy(rig.hand);
    // Made while the old hand still waits for the end of the frame, so it is elsewhere in memory.
    GameObject* hand = GameObject::Create("Hand", rig.arm);
    Frames(2);
    ASSERT_EQ(rig.arm->childCount(), 1u);
    ASSERT_TRUE(rig.animation->Sample("Wave", 0.5f));
    EXPECT_FLOAT_EQ(hand->transform().localPosition().x, 5) << "the new hand under the old path";
}
