// The daily bonus window stays on screen from 4:3 to 21:9, and every text fits its box in each
// language, in each state of the strip (an offer, the bike, day 6, nothing to take).
#include "daily_fixture.h"

#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "garage/texts_fit.h"

#include <string>

namespace {

// Opens the bonus once for each mix of screen, language and strip state, 3 x 3 x 4 = 36 times, and
// closes it again before the next.
TEST_F(DailyTest, TheWindowAndItsTextsFitEveryScreenAndLanguage) {
    struct Screen {
        int width;
        int height;
    };
    struct State {
        long long sinceTake;
        int dayEnded;
    };
    const Screen screens[] = {{960, 720}, {1280, 720}, {1680, 720}};
    // In order: day 1 on offer, day 5 with the bike, day 6, and half a day after a take, when
    // nothing can be taken.
    const State states[] = {{kDay, 0}, {kDay, 4}, {kDay, 5}, {kDay / 2, 3}};
    for (const Screen& screen : screens) {
        engine::OffscreenPlatform offscreen(engine(), screen.width, screen.height);
        // The application's size has to match the offscreen platform's, as the pixel rectangles
        // below are compared with these same numbers.
        engine().application().screenWidth = screen.width;
        engine().application().screenHeight = screen.height;
        for (const char* lang : {"en", "uk", "ru"}) {
            ASSERT_TRUE(engine().localization().SetLanguage(lang));
            for (const State& state : states) {
                const std::string what = std::string(lang) + " " + std::to_string(screen.width) + "x" +
                                         std::to_string(screen.height) + " day " + std::to_string(state.dayEnded + 1);
                // Must come before Open, because opening is what decides between an offer and a
                // wait.
                LastTake(state.sinceTake, state.dayEnded);
                DailyView* view = Open();
                ASSERT_NE(view, nullptr) << what;
                Frames(1);
                for (const char* part : {"Window", "Close"}) {
                    engine::GameObject* object = engine::Find(part);
                    ASSERT_NE(object, nullptr) << part;
                    const engine::Rect pixels = engine::RectOf(*object).PixelRect();
                    EXPECT_GE(pixels.x, 0) << what << ": " << part;
                    EXPECT_GE(pixels.y, 0) << what << ": " << part;
                    // The far edge is position plus size: on the 960 wide screen a window starting
                    // at x 100 may be at most 860 wide.
                    EXPECT_LE(pixels.x + pixels.width, static_cast<float>(screen.width)) << what << ": " << part;
                    EXPECT_LE(pixels.y + pixels.height, static_cast<float>(screen.height)) << what << ": " << part;
                }
                ExpectTextsFit(view->gameObject(), offscreen.backend(), what);
                view->CloseFunc();
                // Lets the closed bonus go before the next Open, so the lookups by name find the
                // new window and not the old one.
                Frames(2);
            }
        }
    }
    engine().localization().SetLanguage("en");
}

}  // namespace
