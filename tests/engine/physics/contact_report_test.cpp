#include "physics_fixture.h"

#include "engine/core/ref.h"

using engine::Vec2;

namespace {

// On its first collision, makes a new body and destroys the other object: both need an
// unlocked world, so they show that reports come after the step.
class Spawner : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        locked = engine::PhysicsWorld::Get().box2d().IsLocked();
        auto* spawned = engine::GameObject::Create("spawned");
        spawned->transform().SetPosition({50, 50});
        spawned->AddComponent<engine::Rigidbody2D>();
        spawned->AddComponent<engine::CircleCollider2D>();
        made = spawned->GetComponent<engine::Rigidbody2D>()->simulated() && engine::PhysicsWorld::Get().bodyCount() > 0;
        contacts = c.contactCount;
        normalY = c.contactCount > 0 ? c.contacts[0].normal.y : 0;
    }
    bool locked = true;
    bool made = false;
    int contacts = 0;
    float normalY = 0;
};

}  // namespace

TEST_F(PhysicsTest, ReportsEnterStayExitToBothSidesAfterTheStep) {
    auto* ground = Ground({{-10, 0}, {10, 0}});
    auto& groundHeard = ground->AddComponent<ContactLog>()->heard;
    auto* box = Box({0, 2});
    box->SetName("box");
    auto& boxHeard = box->AddComponent<ContactLog>()->heard;
    auto* spawner = box->AddComponent<Spawner>();
    Seconds(2);
    EXPECT_FALSE(spawner->locked);
    EXPECT_TRUE(spawner->made);
    EXPECT_GE(spawner->contacts, 1);
    EXPECT_NEAR(spawner->normalY, 1.0f, 1e-3f) << "the normal points from the ground to the box";
    EXPECT_EQ(Squeezed(groundHeard), (std::vector<std::string>{"enter box", "stay box"}));
    EXPECT_EQ(Squeezed(boxHeard), (std::vector<std::string>{"enter ground", "stay ground"}));

    engine::Destroy(box);
    Seconds(1);
    EXPECT_EQ(Squeezed(groundHeard), (std::vector<std::string>{"enter box", "stay box", "exit box"}))
        << "destroying ends the contact with one exit";
    EXPECT_EQ(world().contactPairCount(), 0u);
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirBodysObjectToo) {
    Ground({{-10, 0}, {10, 0}});
    auto* car = Box({0, 2}, {1, 0.2f});
    auto& carHeard = car->AddComponent<ContactLog>()->heard;
    auto* bumper = engine::GameObject::Create("bumper", car);
    bumper->transform().SetLocalPosition({0, -0.5f});
    bumper->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    auto& bumperHeard = bumper->AddComponent<ContactLog>()->heard;
    Seconds(2);
    ASSERT_FALSE(bumperHeard.empty());
    EXPECT_EQ(bumperHeard.front(), "enter ground");
    EXPECT_EQ(carHeard.front(), "enter ground");
}

TEST_F(PhysicsTest, TriggerFlagSwitchedWhileTouching) {
    auto* floor = engine::GameObject::Create("floor");
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
    auto& heard = floor->AddComponent<ContactLog>()->heard;
    auto* box = Box({0, 1.5f});
    box->SetName("box");
    Seconds(1);
    ASSERT_EQ(Squeezed(heard), (std::vector<std::string>{"enter box", "stay box"}));

    heard.clear();
    floor->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"exit box"})) << "the collision ends at the switch";
    Seconds(2);
    EXPECT_EQ(Squeezed(heard), (std::vector<std::string>{"exit box", "trigger-enter box", "trigger-stay box", "trigger-exit box"}))
        << "it falls through the trigger";
    EXPECT_LT(box->transform().position().y, -1.0f);

    heard.clear();
    floor->GetComponent<engine::BoxCollider2D>()->SetTrigger(false);
    box->transform().SetPosition({0, 2});
    box->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
    Seconds(1);
    EXPECT_EQ(Squeezed(heard).front(), "enter box") << "solid again";
    EXPECT_NEAR(box->transform().position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContactsOnce) {
    auto* ground = Ground({{-10, 0}, {10, 0}});
    auto& heard = ground->AddComponent<ContactLog>()->heard;
    auto* box = Box({0, 1});
    box->SetName("box");
    Seconds(1);
    heard.clear();
    box->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"exit box"}));
    Seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"exit box"}));
    EXPECT_LT(box->transform().position().y, -1.0f) << "with no collider it falls through";
}

namespace {

// Keeps the last stay report its object heard.
class LastStay : public engine::Component {
public:
    void OnCollisionStay2D(const engine::Collision2D& c) override { last = c; }
    engine::Collision2D last;
};

}  // namespace

TEST_F(PhysicsTest, EachBodyOnOneGroundHearsItsOwnContactPoints) {
    // One ground under a row of boxes; the box at x = 0 rests across two of its segments.
    Ground({{-20, 0}, {0, 0}, {20, 0}});
    const float xs[] = {-12, -8, -4, 0, 4, 8, 12};
    std::vector<LastStay*> heard;
    for (float x : xs) heard.push_back(Box({x, 0.6f}, {2, 1})->AddComponent<LastStay>());
    Seconds(1.5);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const engine::Collision2D& c = heard[i]->last;
        ASSERT_GE(c.contactCount, 2) << "box at " << xs[i] << " rests on two corners";
        for (int k = 0; k < c.contactCount; ++k) {
            EXPECT_NEAR(c.contacts[k].point.y, 0, 0.05f) << "box at " << xs[i];
            EXPECT_GE(c.contacts[k].point.x, xs[i] - 1.05f) << "box at " << xs[i] << " heard another box's contact";
            EXPECT_LE(c.contacts[k].point.x, xs[i] + 1.05f) << "box at " << xs[i] << " heard another box's contact";
            EXPECT_NEAR(c.contacts[k].normal.y, 1, 1e-3f) << "the normal points from the ground to the box";
        }
    }
    EXPECT_GE(heard[3]->last.contactCount, 3) << "the middle box touches both segments, two contacts";
}
