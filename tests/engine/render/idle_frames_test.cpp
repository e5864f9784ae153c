#include "../engine_fixture.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"

namespace {

// A small offscreen window on a camera and a canvas with one square; frames at 60 a second.
class IdleFramesTest : public EngineTest {
protected:
    IdleFramesTest() : offscreen_(engine(), 64, 32) {
        engine().AddSystem(&offscreen_);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 1, 1};
        engine::Canvas* canvas = engine::CreateCanvas("Canvas", {64, 32});
        square_ = engine::CreateImage(&canvas->gameObject(), "Square", "", "", {0, 0}, {8, 8}, {8, 8}, {1, 1, 0, 1});
        Frames(1);
    }
    ~IdleFramesTest() override { engine().RemoveSystem(&offscreen_); }

    // Presents over `seconds` of frames.
    std::uint64_t PresentsOver(double seconds) {
        const std::uint64_t before = engine().render().presentedFrames();
        Frames(static_cast<int>(seconds * 60));
        return engine().render().presentedFrames() - before;
    }

    engine::OffscreenPlatform offscreen_;
    engine::Image* square_ = nullptr;
};

TEST_F(IdleFramesTest, AnIdleScreenIsPresentedOnlyWhenItsPictureChanges) {
    EXPECT_EQ(PresentsOver(1), 60u) << "playing, every frame is presented";

    struct Case {
        const char* name;
        bool unfocused, pausedByGame;
    };
    const Case cases[] = {{"unfocused or minimised", true, false}, {"paused by the game", false, true}};
    for (const Case& c : cases) {
        engine().application().SetPaused(c.unfocused);
        engine().application().idleRequested = c.pausedByGame;
        EXPECT_LE(PresentsOver(3), 1u) << c.name << ": the still picture, once at most";

        square_->SetColor({1, 0, 0, 1});
        EXPECT_EQ(PresentsOver(1), 1u) << c.name << ": a change is drawn once";
        engine().render().Redraw();
        EXPECT_EQ(PresentsOver(1), 1u) << c.name << ": uncovered, the window is drawn again";
        EXPECT_EQ(offscreen_.ReadPixels().At(8, 24).r, 1.0f) << c.name << ": the drawn frame shows the change";
        square_->SetColor({1, 1, 0, 1});

        engine().application().SetPaused(false);
        engine().application().idleRequested = false;
        EXPECT_EQ(PresentsOver(1), 60u) << c.name << ": back in play, every frame again";
    }
}

}  // namespace
