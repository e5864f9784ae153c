#include "../engine_fixture.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/hill_segment.h"

using engine::Vec2;

namespace {

Vec2 Bezier(Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    return p1 * (3 * u * (1 - u) * (1 - u)) + p2 * (3 * u * u * (1 - u)) + p3 * (u * u * u);
}

}  // namespace

class HillSegmentTest : public EngineTest {};

TEST_F(HillSegmentTest, CurveMeshesAndEdgeFollowTheControlPoints) {
    struct Case {
        Vec2 origin, p1, p2, p3;
    } cases[] = {
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}},
        {{100, -5}, {8, 6}, {16, -4}, {24, 3}},
        {{-40, 20}, {5, -10}, {15, -10}, {20, -12}},
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Ground");
        go->transform().SetPosition({c.origin.x, c.origin.y});
        auto* segment = go->AddComponent<engine::HillSegment>();
        segment->P1 = c.p1;
        segment->P2 = c.p2;
        segment->P3 = c.p3;
        segment->subdivisions = 3;
        segment->depth = -80;
        segment->Build();

        const auto& curve = segment->curvePoints();
        ASSERT_EQ(curve.size(), 9u) << "three levels make eight pieces";
        EXPECT_EQ(curve.front(), (Vec2{0, 0}));
        EXPECT_EQ(curve.back(), c.p3);
        const Vec2 middle = Bezier(c.p1, c.p2, c.p3, 0.5f);
        EXPECT_NEAR(curve[4].x, middle.x, 1e-4f);
        EXPECT_NEAR(curve[4].y, middle.y, 1e-4f);
        EXPECT_EQ(segment->worldEnd(), c.origin + c.p3);

        ASSERT_NE(segment->edge(), nullptr);
        EXPECT_EQ(segment->edge()->points(), curve);
        EXPECT_TRUE(segment->edge()->oneSided());

        const engine::Mesh& body = segment->bodyRenderer()->mesh;
        ASSERT_EQ(body.vertices.size(), 2 * curve.size());
        EXPECT_EQ(body.indices.size(), 6 * (curve.size() - 1));
        EXPECT_EQ(body.uvs.size(), body.vertices.size());
        EXPECT_EQ(body.colors.size(), body.vertices.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            EXPECT_EQ(body.vertices[2 * i], curve[i]);
            EXPECT_EQ(body.vertices[2 * i + 1], (Vec2{curve[i].x, curve[i].y - 80})) << "80 deep";
        }
        const engine::Mesh& surface = segment->surfaceRenderer()->mesh;
        EXPECT_EQ(surface.vertices.size(), body.vertices.size());
        EXPECT_EQ(surface.indices.size(), body.indices.size());
        EXPECT_NE(&surface, &body);

        // The collision edge is in the world along the curve.
        const Vec2 probe = c.origin + middle;
        const auto hit = engine::Physics2D::Raycast(probe + Vec2{0, 30}, {0, -1}, 60);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.point.y, probe.y, 0.5f);
        engine::Destroy(go);
        Frames(1);
    }
}

TEST_F(HillSegmentTest, NeighboursMeetAndKeepTheirOwnMeshes) {
    auto* first = engine::GameObject::Create("a")->AddComponent<engine::HillSegment>();
    first->P1 = {5, 3};
    first->P2 = {10, 3};
    first->P3 = {15, 1};
    first->Build();
    auto* second = engine::GameObject::Create("b")->AddComponent<engine::HillSegment>();
    second->transform().SetPosition({first->worldEnd().x, first->worldEnd().y});
    second->P1 = {5, -2};
    second->P2 = {10, 2};
    second->P3 = {15, 0};
    second->Build();
    const Vec2 seam = first->transform().TransformPoint(first->curvePoints().back());
    const Vec2 start = second->transform().TransformPoint(second->curvePoints().front());
    EXPECT_EQ(seam, start);
    const std::size_t firstVertices = first->bodyRenderer()->mesh.vertices.size();
    second->subdivisions = 5;
    second->Build();
    EXPECT_EQ(first->bodyRenderer()->mesh.vertices.size(), firstVertices) << "rebuilding one leaves the other";
    EXPECT_EQ(second->curvePoints().size(), 33u);
    // Textures line up across the seam: the body's uvs are anchored in the world.
    EXPECT_EQ(first->bodyRenderer()->mesh.uvs[2 * 8], second->bodyRenderer()->mesh.uvs[0]);
}
