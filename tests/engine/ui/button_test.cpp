#include "engine/ui/button.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace {

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        parts = engine::CreateButton(root, "Play", "", {0.5f, 0.5f}, {0, 0}, {200, 100}, engine::Color::White());
        parts.button->onClick.Add([this] { calls.push_back("first"); });
        parts.button->onClick.Add([this] { calls.push_back("second"); });
        Frames(1);
    }
    engine::ButtonParts parts;
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, PressAndReleaseOverItClicksWithListenersInOrder) {
    MouseAt({10, 10}, false);
    EXPECT_EQ(parts.image->tint(), parts.button->colors.highlighted);
    MouseAt({10, 10}, true);
    EXPECT_TRUE(parts.button->isPressed());
    EXPECT_EQ(parts.image->tint(), parts.button->colors.pressed);
    EXPECT_TRUE(calls.empty()) << "a click needs the release";
    MouseAt({20, 0}, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ButtonTest, DraggingOutBeforeTheReleaseIsNoClick) {
    struct Case {
        const char* name;
        engine::Vec2 releaseAt;
        std::size_t clicks;
    };
    const Case cases[] = {
        {"released outside", {400, 0}, 0},
        {"dragged out and back in", {0, 0}, 2},
    };
    for (const Case& c : cases) {
        calls.clear();
        MouseAt({0, 0}, true);
        MouseAt({400, 0}, true);
        EXPECT_FALSE(parts.button->isPressed()) << c.name;
        EXPECT_EQ(parts.image->tint(), parts.button->colors.normal) << c.name;
        MouseAt(c.releaseAt, false);
        EXPECT_EQ(calls.size(), c.clicks) << c.name;
    }
}

TEST_F(ButtonTest, NotInteractableTakesNoClickAndLooksDisabled) {
    parts.button->SetInteractable(false);
    EXPECT_EQ(parts.image->tint(), parts.button->colors.disabled);
    MouseAt({0, 0}, true);
    MouseAt({0, 0}, false);
    EXPECT_TRUE(calls.empty());
    parts.button->SetInteractable(true);
    MouseAt({0, 0}, true);
    MouseAt({0, 0}, false);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonTest, TheTopMostGraphicTakesThePress) {
    engine::Image* cover = engine::CreateImage(root, "Cover", "", "", {0.5f, 0.5f}, {50, 0}, {100, 100}, {0, 0, 0, 1});
    Frames(1);
    MouseAt({80, 0}, true);
    MouseAt({80, 0}, false);
    EXPECT_TRUE(calls.empty()) << "the cover lies over the button's right half";
    cover->raycastTarget = false;
    MouseAt({80, 0}, true);
    MouseAt({80, 0}, false);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonTest, EachFingerPressesOnItsOwn) {
    auto touch = [&](std::vector<engine::Touch> touches) {
        engine().input().SetTouches(touches);
        Frames(1);
    };
    using P = engine::TouchPhase;
    // Finger 1 presses the button and finger 2 taps outside; only finger 1's release clicks.
    touch({{1, {640, 360}, P::Began}, {2, {100, 100}, P::Began}});
    touch({{1, {640, 360}, P::Stationary}, {2, {100, 100}, P::Ended}});
    EXPECT_TRUE(calls.empty());
    touch({{1, {645, 362}, P::Ended}});
    EXPECT_EQ(calls.size(), 2u);
    touch({});
}

}  // namespace
