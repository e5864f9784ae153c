// A screen canvas keeps its whole reference on every window shape, and the layout check finds
// what a player would see wrong: elements over each other, texts out of their boxes or the screen.
#include "../engine_fixture.h"

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

TEST_F(EngineTest, AScreenCanvasHoldsItsReferenceOnEveryWindowAndGivesTheRestToTheLongerSide) {
    struct Case {
        int width, height;
        Vec2 canvas;
    };
    const Case cases[] = {
        {800, 600, {1280, 960}},     // 4:3: taller
        {1280, 720, {1280, 720}},    // the reference
        {3840, 2160, {1280, 720}},   // 16:9 at four times the pixels: the same layout, sharper
        {2560, 1080, {1706.67f, 720}},  // 21:9: wider
    };
    engine::Canvas* canvas = engine::CreateCanvas("Canvas", {1280, 720});
    for (const Case& c : cases) {
        engine().application().screenWidth = c.width;
        engine().application().screenHeight = c.height;
        const engine::Rect rect = canvas->rect();
        EXPECT_NEAR(rect.width, c.canvas.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(rect.height, c.canvas.y, 0.01f) << c.width << "x" << c.height;
    }
}

class ScreenLayoutCheckTest : public EngineTest {
public:
    ScreenLayoutCheckTest() : offscreen_(engine(), 800, 600) {
        engine().AddSystem(&offscreen_);
        canvas = engine::CreateCanvas("Canvas", {1280, 720});
        root = &canvas->gameObject();
    }
    ~ScreenLayoutCheckTest() override { engine().RemoveSystem(&offscreen_); }

    engine::GameObject* Slot(std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
        engine::Image* image = engine::CreateImage(root, std::move(name), "", "", anchor, position, size);
        image->gameObject().AddComponent<engine::LayoutSlot>();
        return &image->gameObject();
    }

    std::vector<std::string> Faults() {
        Frames(2);
        return engine::CheckLayout(*canvas);
    }

protected:
    engine::OffscreenPlatform offscreen_;

public:
    engine::Canvas* canvas = nullptr;
    engine::GameObject* root = nullptr;
};

TEST_F(ScreenLayoutCheckTest, FindsWhatCoversOrSpillsAndLeavesWhatIsPutAway) {
    struct Case {
        const char* what;
        std::function<void(ScreenLayoutCheckTest&)> build;
        std::vector<std::string> faultsNaming;  // one fault per entry, naming it
    };
    const Case cases[] = {
        {"two bars side by side",
         [](ScreenLayoutCheckTest& t) {
             t.Slot("Health", {0, 1}, {150, -50}, {260, 40});
             t.Slot("Distance", {0, 1}, {450, -50}, {300, 40});
         },
         {}},
        {"two bars over each other",
         [](ScreenLayoutCheckTest& t) {
             t.Slot("Health", {0, 1}, {150, -50}, {260, 40});
             t.Slot("Distance", {0, 1}, {300, -50}, {300, 40});
         },
         {"Distance"}},
        {"a flag sticking out of its bar over the coins",
         [](ScreenLayoutCheckTest& t) {
             engine::GameObject* bar = t.Slot("Distance", {1, 1}, {-400, -50}, {300, 40});
             engine::CreateImage(bar, "Flag", "", "", {1, 0.5f}, {60, 0}, {40, 50});
             t.Slot("Coins", {1, 1}, {-150, -50}, {160, 60});
         },
         {"Coins"}},
        {"a hidden bar under another",
         [](ScreenLayoutCheckTest& t) {
             t.Slot("Health", {0, 1}, {150, -50}, {260, 40});
             t.Slot("Distance", {0, 1}, {300, -50}, {300, 40})->SetActive(false);
         },
         {}},
        {"a long caption that may not shrink",
         [](ScreenLayoutCheckTest& t) {
             engine::Text* text = engine::CreateText(t.root, "Hint", "Коснись, чтобы прыгнуть!", 36, {0.5f, 0.5f}, {}, {200, 50});
             text->wrap = false;
             text->bestFit = false;
         },
         {"Hint"}},
        {"the same caption shrinking to its box",
         [](ScreenLayoutCheckTest& t) {
             engine::CreateText(t.root, "Hint", "Коснись, чтобы прыгнуть!", 36, {0.5f, 0.5f}, {}, {200, 50})->wrap = false;
         },
         {}},
        {"a caption reaching past the screen's edge",
         [](ScreenLayoutCheckTest& t) { engine::CreateText(t.root, "Hint", "Tap", 36, {0, 0.5f}, {0, 0}, {200, 50}); },
         {"Hint"}},
        {"a panel slid wholly off the screen",
         [](ScreenLayoutCheckTest& t) {
             engine::CreateText(t.root, "Hint", "Tap", 36, {0.5f, 1}, {0, 300}, {200, 50});
             t.Slot("Top", {0.5f, 1}, {0, 300}, {200, 50});
         },
         {}},
    };
    for (const Case& c : cases) {
        engine::GameObject* screen = engine::CreateRect(root, "Screen");
        engine::RectOf(*screen).Stretch();
        engine::GameObject* keep = root;
        root = screen;
        c.build(*this);
        root = keep;
        const std::vector<std::string> faults = Faults();
        ASSERT_EQ(faults.size(), c.faultsNaming.size()) << c.what << (faults.empty() ? "" : ": " + faults.front());
        for (std::size_t i = 0; i < faults.size(); ++i)
            EXPECT_NE(faults[i].find(c.faultsNaming[i]), std::string::npos) << c.what << ": " << faults[i];
        engine::Destroy(screen);
        Frames(1);
    }
}

}  // namespace
