#include "physics_fixture.h"

#include <cmath>

using engine::Vec2;

TEST_F(PhysicsTest, BoxFallsAndRestsOnAnEdgeChain) {
    Ground({{-10, 0}, {0, 0}, {10, 0}}, 0, true);
    auto* box = Box({0.3f, 5});
    auto* body = box->GetComponent<engine::Rigidbody2D>();
    Seconds(0.5);
    EXPECT_LT(box->transform().position().y, 5.0f) << "gravity pulls it down";
    EXPECT_LT(body->velocity().y, -3.0f);
    Seconds(3);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f) << "resting on the chain";
    EXPECT_NEAR(box->transform().position().x, 0.3f, 0.01f);
    EXPECT_NEAR(box->transform().rotation(), 0.0f, 0.5f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, CodeMovesTeleportTheBody) {
    auto* box = Box({0, 0});
    box->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    Frames(3);
    box->transform().SetPosition({7, 3});
    box->transform().SetRotation(30);
    Frames(3);
    EXPECT_NEAR(box->GetComponent<engine::Rigidbody2D>()->position().x, 7.0f, 1e-4f);
    EXPECT_NEAR(box->GetComponent<engine::Rigidbody2D>()->rotation(), 30.0f, 1e-3f);
}

TEST_F(PhysicsTest, AngularVelocityIsDegreesPerSecond) {
    for (float degreesPerSecond : {90.0f, -360.0f, 45.0f}) {
        auto* box = Box({0, 0});
        auto* body = box->GetComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetAngularDrag(0);
        body->SetAngularVelocity(degreesPerSecond);
        EXPECT_NEAR(body->angularVelocity(), degreesPerSecond, 1e-3f);
        const float before = box->transform().rotation();
        for (int i = 0; i < 50; ++i) world().FixedStep(0.02f);  // one second
        EXPECT_NEAR(box->transform().rotation() - before, degreesPerSecond, 0.01f * std::abs(degreesPerSecond))
            << degreesPerSecond;
        engine::Destroy(box);
        Frames(1);
    }
}

TEST_F(PhysicsTest, ImpulseAndForceModes) {
    struct Case {
        engine::ForceMode2D mode;
        float expectedSpeed;  // after one step of 0.02 s, for 10 N or 10 N·s on 2 kg
    } cases[] = {{engine::ForceMode2D::Impulse, 5.0f}, {engine::ForceMode2D::Force, 0.1f}};
    for (const Case& c : cases) {
        auto* box = Box({0, 0}, {1, 1}, 2);
        auto* body = box->GetComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        body->AddForce({10, 0}, c.mode);
        world().FixedStep(0.02f);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f);
        engine::Destroy(box);
        Frames(1);
    }
}

TEST_F(PhysicsTest, PooledBodyComesBackAtRestWhereItWasPut) {
    auto* ground = Ground({{-20, 0}, {20, 0}});
    auto& heard = ground->AddComponent<ContactLog>()->heard;
    auto* box = Box({0, 3});
    box->SetName("crate");
    auto* body = box->GetComponent<engine::Rigidbody2D>();
    Seconds(2);
    ASSERT_EQ(Squeezed(heard), (std::vector<std::string>{"enter crate", "stay crate"}));
    const std::size_t bodies = world().bodyCount();

    body->SetVelocity({4, 0});
    box->SetActive(false);
    EXPECT_EQ(heard.back(), "exit crate") << "deactivation ends the contact at once";
    EXPECT_EQ(world().bodyCount(), bodies - 1);
    heard.clear();
    box->transform().SetPosition({10, 5});
    Seconds(1);
    EXPECT_TRUE(heard.empty()) << "an inactive body touches nothing";

    box->SetActive(true);
    EXPECT_EQ(world().bodyCount(), bodies);
    EXPECT_EQ(body->velocity(), (Vec2{0, 0})) << "no speed carried over from before";
    EXPECT_NEAR(body->position().x, 10.0f, 1e-4f);
    Seconds(2);
    EXPECT_NEAR(box->transform().position().x, 10.0f, 0.01f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    EXPECT_EQ(Squeezed(heard).front(), "enter crate");
}

TEST_F(PhysicsTest, CollidersOnChildrenMakeOneCompoundBody) {
    Ground({{-20, 0}, {20, 0}});
    auto* car = Box({0, 3}, {2, 0.5f}, 10);
    auto* nose = engine::GameObject::Create("nose", car);
    nose->transform().SetLocalPosition({1.5f, 0});
    nose->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    auto* body = car->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->attachedColliders().size(), 2u);
    EXPECT_EQ(nose->GetComponent<engine::CircleCollider2D>()->attachedRigidbody(), body);
    EXPECT_FLOAT_EQ(body->mass(), 10.0f);
    EXPECT_GT(body->worldCenterOfMass().x, 0.0f) << "the nose shifts the centre of mass";
    Seconds(3);
    EXPECT_NEAR(nose->transform().position().x - car->transform().position().x,
                1.5f * std::cos(car->transform().rotation() * engine::kDegToRad), 1e-3f)
        << "the child rides along";
}

TEST_F(PhysicsTest, KinematicMovePositionPushesDynamicBodies) {
    auto* pusher = Box({0, 0});
    auto* mover = pusher->GetComponent<engine::Rigidbody2D>();
    mover->SetKinematic(true);
    auto* crate = Box({1.2f, 0});
    crate->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    for (int i = 1; i <= 50; ++i) {
        mover->MovePosition({i * 0.04f, 0});
        world().FixedStep(0.02f);
    }
    EXPECT_NEAR(pusher->transform().position().x, 2.0f, 1e-3f);
    EXPECT_GT(crate->transform().position().x, 2.9f) << "pushed ahead of the mover";
    EXPECT_EQ(mover->velocity(), (Vec2{0, 0})) << "the move leaves no speed behind";
}
