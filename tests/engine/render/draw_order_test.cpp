#include "../engine_fixture.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"

#include <string>
#include <vector>

namespace {

class DrawOrderTest : public EngineTest {
protected:
    DrawOrderTest() { engine().render().sortingLayers().Set({"Background", "Default", "Vehicles", "Interface"}); }

    engine::MeshRenderer* Add(const std::string& name, const char* layer, int order) {
        auto* r = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        return r;
    }

    std::vector<std::string> Order() {
        std::vector<engine::Renderer*> sorted;
        engine().render().SortedRenderers(sorted);
        std::vector<std::string> names;
        for (auto* r : sorted) names.push_back(r->gameObject().name());
        return names;
    }
};

TEST_F(DrawOrderTest, LayerFirstThenOrderThenFirstEnabled) {
    Add("car", "Vehicles", 0);
    Add("sky", "Background", 50);
    Add("hill", "Default", 2);
    Add("bush", "Default", -1);
    Add("tie-a", "Default", 5);
    Add("tie-b", "Default", 5);
    // An overlay canvas draws over the world whatever its layer.
    auto* hud = engine::GameObject::Create("hud")->AddComponent<engine::Canvas>();
    hud->SetSortingLayerName("Background");
    EXPECT_EQ(Order(), (std::vector<std::string>{"sky", "bush", "hill", "tie-a", "tie-b", "car", "hud"}));
}

TEST_F(DrawOrderTest, HiddenRenderersLeaveTheQueueAndComeBackInTheirPlace) {
    auto* a = Add("a", "Default", 0);
    Add("b", "Default", 0);
    a->gameObject().SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b"}));
    a->gameObject().SetActive(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(DrawOrderTest, UnknownLayerDrawsAsDefaultWithOneWarning) {
    Add("x", "NoSuchLayer", 0);
    Add("y", "NoSuchLayer", 1);
    Add("back", "Background", 9);
    Add("front", "Vehicles", -9);
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "x", "y", "front"}));
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

}  // namespace
