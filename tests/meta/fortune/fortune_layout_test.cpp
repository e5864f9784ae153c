// The wheel's screen on the desktop: every text fits its box in English, Ukrainian and Russian, and
// the window stays whole on the screen from 4:3 to 21:9.
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "garage/texts_fit.h"
#include "meta/fortune/fortune_fixture.h"

#include <string>

namespace {

// Runs three languages against three screen sizes, nine layouts in all. Each language is set
// before its copy of the scene is loaded and shown, and each size gets its own offscreen platform
// and two frames before the texts and the window's pixel rectangle are checked against it.
TEST_F(FortuneTest, EveryTextFitsAndTheWindowStaysOnScreenFromFourThreeToTwentyOneNine) {
    struct Screen {
        int width, height;
    };
    Progress::game().candy = 0;
    for (const char* lang : {"en", "uk", "ru"}) {
        Progress::levels().Lang = lang;
        ASSERT_TRUE(engine().localization().SetLanguage(lang));
        Load();
        view->Show({});
        for (const Screen size : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
            engine().application().screenWidth = size.width;
            engine().application().screenHeight = size.height;
            engine::OffscreenPlatform offscreen(engine(), size.width, size.height);
            engine().AddSystem(&offscreen);
            Frames(2);
            const std::string state =
                std::string(lang) + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
            ExpectTextsFit(*screen, offscreen.backend(), state);
            const engine::Rect window = engine::RectOf(*screen->FindDescendant("Window")).PixelRect();
            EXPECT_GE(window.x, 0) << state;
            EXPECT_GE(window.y, 0) << state;
            EXPECT_LE(window.x + window.width, size.width) << state;
            EXPECT_LE(window.y + window.height, size.height) << state;
            // The platform is a local of this pass and the engine was given its address, so it has
            // to be taken out before the pass ends.
            engine().RemoveSystem(&offscreen);
        }
        // The next language loads another copy of the scene beside this one; hidden, this copy
        // leaves the screen to it.
        screen->SetActive(false);
    }
    engine().localization().SetLanguage("en");
}

}  // namespace
