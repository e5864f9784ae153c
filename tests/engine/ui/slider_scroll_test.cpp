#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

#include <vector>

namespace {

using SliderTest = UiTest;
using ScrollViewTest = UiTest;

TEST_F(SliderTest, PressAndDragSetTheValueAlongItsWidth) {
    // 400 wide, centred: x -200..200.
    auto* object = engine::CreateRect(root, "Volume", {0.5f, 0.5f}, {}, {400, 40});
    object->AddComponent<engine::Image>();
    auto* slider = object->AddComponent<engine::Slider>();
    auto* fill = engine::CreateRect(object, "Fill");
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    Frames(1);

    MouseAt({-100, 0}, true);  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5 rounds to a whole number
    MouseAt({200, 0}, true);
    MouseAt({900, 0}, true);  // beyond the end holds at the maximum
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    MouseAt({900, 0}, false);
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));

    slider->SetValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.0f);
}

class ScrollFixture : public UiTest {
protected:
    ScrollFixture() {
        // A 200x200 viewport over a 200x1000 column whose top starts at the viewport's top.
        view = engine::CreateRect(root, "View", {0.5f, 0.5f}, {}, {200, 200});
        view->AddComponent<engine::Image>();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto* content = engine::CreateRect(view, "Content", {0.5f, 1.0f}, {}, {200, 1000});
        content->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};
        scroll->content = content->GetComponent<engine::RectTransform>();
        scroll->onBeginDrag.Add([this] { ++begins; });
        scroll->onEndDrag.Add([this] { ++ends; });
        Frames(1);
    }
    float y() const { return scroll->content->anchoredPosition().y; }
    engine::GameObject* view;
    engine::ScrollRect* scroll;
    int begins = 0, ends = 0;
};

TEST_F(ScrollFixture, DragMovesTheContentAndTheFlingSlowsDown) {
    MouseAt({0, -80}, true);
    for (int i = 1; i <= 5; ++i) MouseAt({0, -80.0f + 30.0f * i}, true);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(y(), 150, 1e-3f);
    EXPECT_EQ(begins, 1);
    MouseAt({0, 70}, false);
    EXPECT_EQ(ends, 1);
    const float released = y();
    const float v0 = scroll->velocity.y;
    EXPECT_GT(v0, 500.0f);
    Frames(10);
    EXPECT_GT(y(), released) << "it glides on";
    EXPECT_LT(scroll->velocity.y, v0);
    Frames(600);
    EXPECT_EQ(scroll->velocity.y, 0.0f);
    EXPECT_LE(y(), 800.0f + 1e-3f) << "never past the column's end";
}

TEST_F(ScrollFixture, ClampedContentStaysOverTheViewport) {
    struct Case {
        engine::Vec2 from, to;
        float expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, -90}, 0},     // pulled down from the top: held at the top
        {{0, -90}, {0, 90}, 180},  // pushed up: moves with the pointer
    };
    for (const Case& c : cases) {
        MouseAt(c.from, true);
        MouseAt({c.from.x, c.from.y + (c.to.y - c.from.y) / 2}, true);
        MouseAt(c.to, true);
        EXPECT_NEAR(y(), c.expected, 1e-3f);
        scroll->inertia = false;
        MouseAt(c.to, false);
        Frames(1);
    }
}

TEST_F(ScrollFixture, ATapIsNoDrag) {
    MouseAt({0, 0}, true);
    MouseAt({3, 4}, true);
    MouseAt({3, 4}, false);
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(y(), 0.0f);
}

}  // namespace
