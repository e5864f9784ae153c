#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/terrain/hill_segment.h"
#include "level/game_node.h"

using LiveNodeReading = EngineTest;

TEST_F(LiveNodeReading, CollidersAndHillSegmentsBecomeRecords) {
    auto* object = engine::GameObject::Create("obstacle");
    auto* circle = object->AddComponent<engine::CircleCollider2D>();
    circle->SetOffset({0, 1});
    circle->SetRadius(2.5f);
    circle->SetTrigger(true);
    const GameNode::Collider fromCircle(*circle);
    EXPECT_EQ(fromCircle.colliderType, "CircleShape");
    EXPECT_EQ(*fromCircle.vertices, (std::vector<GameNode::Point2D>{{0, 1}, {2.5f, 0}}));
    EXPECT_TRUE(fromCircle.isTrigger);

    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetOffset({1, 2});
    box->SetSize({3, 4});
    const GameNode::Collider fromBox(*box);
    EXPECT_EQ(fromBox.colliderType, "BoxShape");
    EXPECT_EQ(*fromBox.vertices, (std::vector<GameNode::Point2D>{{1, 2}, {3, 4}}));
    EXPECT_FALSE(fromBox.isTrigger);

    auto* edge = object->AddComponent<engine::EdgeCollider2D>();
    const std::vector<engine::Vec2> points{{0, 0}, {1, 1}, {2, 0}};
    edge->SetPoints(points);
    EXPECT_EQ(GameNode::Collider(*edge).vertices->size(), 3u);

    auto* hill = engine::GameObject::Create("hill");
    hill->transform().SetPosition({120, 30, 0});
    auto* segment = hill->AddComponent<engine::HillSegment>();
    segment->P3 = {90, -5};
    segment->subdivisions = 12;
    const GameNode::GroundNode ground(*segment);
    EXPECT_EQ(ground.position, engine::Vec2(120, 30));
    EXPECT_EQ(ground.P3, engine::Vec2(90, -5));
    EXPECT_EQ(ground.P1, segment->P1);
    EXPECT_EQ(ground.elementNumber, 12);
    EXPECT_FLOAT_EQ(ground.segmentHeight, -80);
}

TEST_F(LiveNodeReading, ASpriteWithoutALoadableCollectionIsReadWithAnError) {
    auto* object = engine::GameObject::Create("decor");
    object->transform().SetLocalScale({2, 0.5f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetFrame(4);
    renderer->SetSortingLayerName("Decor");
    renderer->sortingOrder = 3;

    const GameNode::Sprite sprite(*renderer);
    EXPECT_EQ(sprite.id, 4);
    EXPECT_EQ(sprite.sortingLayer, "Decor");
    EXPECT_EQ(sprite.sortingOrder, 3);
    EXPECT_EQ(sprite.scale, engine::Vec2(2, 0.5f));
    EXPECT_FALSE(sprite.collection);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                              " collection is not loadable. Sprites would not be shown in game."));
}
