// The background's layers on a camera with a half-width of 10: which location is built, and how
// the two copies of a strip 10 wide follow the camera and leapfrog each other.
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "level/parallax_system.h"

#include <string>
#include <vector>

namespace {

// A strip from x = -5 to 5 around its origin.
engine::GameObject* Strip(engine::GameObject* parent) {
    auto* strip = engine::GameObject::Create("Strip", parent);
    auto* quad = engine::GameObject::Create("Quad", strip)->AddComponent<engine::MeshRenderer>();
    quad->mesh.vertices = {{-5, -1}, {5, -1}, {5, 1}, {-5, 1}};
    quad->mesh.indices = {0, 1, 2, 0, 2, 3};
    return strip;
}

engine::TemplateBuilder Location(std::string name, std::vector<engine::Vec2> speeds) {
    return [name, speeds] {
        auto* root = engine::GameObject::Create(name);
        auto* info = root->AddComponent<ParallaxInformation>();
        for (engine::Vec2 speed : speeds) {
            DecorPart part;
            part.DecorSpeed = speed;
            part.makeStrip = Strip;
            part.Decor[0] = Strip(root);
            info->LocationComponent.push_back(part);
        }
        return root;
    };
}

class ParallaxTest : public EngineTest {
protected:
    ParallaxTest() {
        engine().application().screenWidth = 1000;
        engine().application().screenHeight = 500;
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        engine::TemplateRegistry& t = engine().templates();
        t.Register(ParallaxSystem::kTemplateName, [] { return engine::GameObject::Create("Parallax"); });
        // Location 1: one layer fixed in the world and one fixed to the camera; location 3: three layers.
        t.Register("decor_1", Location("decor_1", {{1, 0}, {0, 0}}));
        t.Register("decor_3", Location("decor_3", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}));
    }

    void MoveCameraTo(float x) {
        camera->transform().SetPosition({x, 0, 0});
        Frames(1);
    }

    engine::Camera* camera = nullptr;
};

TEST_F(ParallaxTest, LocationsOutsideOneToFiveUseTheFirst) {
    struct Case {
        int asked;
        int used;
        std::size_t layers;
    };
    for (const Case& c : {Case{0, 1, 2}, Case{6, 1, 2}, Case{-1, 1, 2}, Case{3, 3, 3}}) {
        ParallaxSystem* parallax = ParallaxSystem::Create(camera, c.asked);
        ASSERT_NE(parallax, nullptr);
        Frames(1);
        EXPECT_EQ(parallax->location, c.used) << c.asked;
        EXPECT_EQ(parallax->LocationComponent.size(), c.layers) << c.asked;
        EXPECT_EQ(parallax->gameObject().parent(), &camera->gameObject());
        engine::Destroy(&parallax->gameObject());
        Frames(1);
    }
}

TEST_F(ParallaxTest, ACopyThatLeftTheViewJumpsRightAfterItsPartner) {
    ParallaxSystem* parallax = ParallaxSystem::Create(camera, 1);
    Frames(1);
    DecorPart& world = parallax->LocationComponent[0];
    DecorPart& fixed = parallax->LocationComponent[1];
    EXPECT_FLOAT_EQ(world.distanceLeft, -5);
    EXPECT_FLOAT_EQ(world.distanceRight, 5);
    ASSERT_NE(world.Decor[1], nullptr);
    EXPECT_NEAR(world.Decor[1]->transform().position().x, 10, 1e-4);

    for (int x = 1; x <= 30; ++x) {
        MoveCameraTo(static_cast<float>(x));
        const float first = world.Decor[0]->transform().position().x;
        const float second = world.Decor[1]->transform().position().x;
        // The first copy's right edge (5) is behind the view's left edge (x - 10) once x passes 15.
        // In the step it jumps it lands right after its partner (5 to 15), at 20.
        EXPECT_NEAR(first, x < 16 ? 0 : 20, 1e-3) << x;
        // Ten steps later the partner leapfrogs it in turn, moved already in that step, so it
        // may overlap by that step's movement but never leaves a gap.
        if (x < 26) {
            EXPECT_NEAR(second, 10, 1e-3) << x;
        } else {
            EXPECT_GE(second, first + 10 - 1 - 1e-3) << x;
            EXPECT_LE(second, first + 10 + 1e-3) << x;
        }
        // A layer that gives nothing back rides with the camera and never jumps.
        EXPECT_NEAR(fixed.Decor[0]->transform().position().x, static_cast<float>(x), 1e-3) << x;
        EXPECT_NEAR(fixed.Decor[1]->transform().position().x, static_cast<float>(x) + 10, 1e-3) << x;
    }
}

}  // namespace
