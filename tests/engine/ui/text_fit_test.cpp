// A wrapped text that shrinks to fit keeps its size while it fits: its texture is as wide as the
// wrap, which rounding can put a fraction of a pixel past the box.
#include "../engine_fixture.h"

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace {

// Rows of the image with any light pixel in them.
int InkedRows(const engine::PixelImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y).r > 0.5f) {
                ++rows;
                break;
            }
    return rows;
}

TEST_F(EngineTest, AWrappedBestFitTextThatFitsKeepsItsSizeWhateverTheBoxRoundsTo) {
    engine::OffscreenPlatform offscreen(engine(), 400, 200);
    engine().AddSystem(&offscreen);
    engine().application().screenWidth = 400;
    engine().application().screenHeight = 200;
    engine::Canvas* canvas = engine::CreateCanvas("Canvas", {400, 200});
    const char* words = "two lines of words wrapped in a box";
    int rows[2] = {};
    int i = 0;
    for (float width : {300.0f, 300.6f}) {
        engine::Text* text = engine::CreateText(&canvas->gameObject(), "Text", words, 30, {0.5f, 0.5f}, {}, {width, 160});
        text->bestFit = true;
        text->minFontSize = 8;
        Frames(1);
        rows[i++] = InkedRows(offscreen.ReadPixels());
        engine::Destroy(&text->gameObject());
        Frames(1);
    }
    EXPECT_GT(rows[0], 50) << "two lines at the full size";
    EXPECT_EQ(rows[1], rows[0]);
    engine().RemoveSystem(&offscreen);
}

}  // namespace
