// World position, rotation and scale are kept between changes: every change of a transform or
// of one above it must show in what is read next, however deep.
#include "engine_fixture.h"

#include "engine/core/transform.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// The world values worked out from the local ones up the chain, with no caching.
struct World {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

World Expected(const GameObject& o) {
    const Transform& t = o.transform();
    if (!o.parent()) return {t.localPosition().xy(), t.localRotation(), t.localScale()};
    const World p = Expected(*o.parent());
    const Vec2 scaled{t.localPosition().x * p.scale.x, t.localPosition().y * p.scale.y};
    const float r = p.rotation * std::numbers::pi_v<float> / 180.0f;
    const Vec2 turned{scaled.x * std::cos(r) - scaled.y * std::sin(r), scaled.x * std::sin(r) + scaled.y * std::cos(r)};
    return {p.position + turned, p.rotation + t.localRotation(), {p.scale.x * t.localScale().x, p.scale.y * t.localScale().y}};
}

class WorldTransformTest : public EngineTest {
protected:
    WorldTransformTest() {
        root = GameObject::Create("root");
        middle = GameObject::Create("middle", root);
        leaf = GameObject::Create("leaf", middle);
        other = GameObject::Create("other");
        root->transform().SetLocalPosition({3, 1, 0});
        root->transform().SetLocalRotation(30);
        middle->transform().SetLocalPosition({2, 0, 1});
        middle->transform().SetLocalScale({2, 0.5f});
        leaf->transform().SetLocalPosition({1, 4, 2});
        other->transform().SetLocalPosition({-5, 7, 0});
        other->transform().SetLocalRotation(-45);
    }

    void ExpectWorld(const GameObject& o, const char* step) {
        const World want = Expected(o);
        const Transform& t = o.transform();
        EXPECT_NEAR(t.position().x, want.position.x, 1e-4) << step << ": " << o.name();
        EXPECT_NEAR(t.position().y, want.position.y, 1e-4) << step << ": " << o.name();
        EXPECT_NEAR(t.rotation(), want.rotation, 1e-4) << step << ": " << o.name();
        EXPECT_NEAR(t.lossyScale().x, want.scale.x, 1e-5) << step << ": " << o.name();
        EXPECT_NEAR(t.lossyScale().y, want.scale.y, 1e-5) << step << ": " << o.name();
    }

public:
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* other = nullptr;
};

TEST_F(WorldTransformTest, EveryChangeAboveOrAtAnObjectShowsInItsNextRead) {
    struct Change {
        const char* name;
        std::function<void(WorldTransformTest&)> apply;
    };
    const Change changes[] = {
        {"root moves", [](auto& t) { t.root->transform().SetLocalPosition({-1, 2, 0}); }},
        {"root turns", [](auto& t) { t.root->transform().SetLocalRotation(120); }},
        {"root scales", [](auto& t) { t.root->transform().SetLocalScale({3, 3}); }},
        {"root translates", [](auto& t) { t.root->transform().Translate({0.5f, 0.5f, 0}); }},
        {"middle placed in the world", [](auto& t) { t.middle->transform().SetPosition({10, 10, 0}); }},
        {"middle turned in the world", [](auto& t) { t.middle->transform().SetRotation(-90); }},
        {"leaf moves", [](auto& t) { t.leaf->transform().SetLocalPosition({0, -3, 0}); }},
        {"middle goes under another parent", [](auto& t) { t.middle->SetParent(t.other); }},
        {"middle keeps its place under another parent", [](auto& t) { t.middle->SetParent(t.other, true); }},
        {"middle becomes a root", [](auto& t) { t.middle->SetParent(nullptr); }},
        {"root moves twice between reads", [](auto& t) {
             t.root->transform().SetLocalPosition({4, 4, 0});
             t.root->transform().SetLocalPosition({-4, 4, 0});
         }},
    };
    for (const Change& change : changes) {
        // Read first, so every value is kept before the change.
        for (GameObject* o : {root, middle, leaf, other}) ExpectWorld(*o, "before");
        change.apply(*this);
        for (GameObject* o : {root, middle, leaf, other}) ExpectWorld(*o, change.name);
        EXPECT_NEAR(leaf->transform().TransformPoint({1, 0}).x,
                    leaf->transform().position().x + leaf->transform().lossyScale().x * std::cos(leaf->transform().rotation() * std::numbers::pi_v<float> / 180.0f),
                    1e-4)
            << change.name;
    }
}

TEST_F(WorldTransformTest, AChildMadeUnderAKeptParentStartsFromTheParent) {
    ExpectWorld(*leaf, "kept");
    GameObject* late = GameObject::Create("late", leaf);
    late->transform().SetLocalPosition({1, 1, 0});
    ExpectWorld(*late, "new child");
    leaf->transform().SetLocalRotation(10);
    ExpectWorld(*late, "its parent turned");
}

}  // namespace
