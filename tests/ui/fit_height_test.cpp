// A panel laid out for the reference screen shrinks on a short canvas (a wide window) so that it
// keeps clear of what stands above and below it, and never grows on a tall one.
#include "engine/engine_fixture.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "ui/fit_height.h"

namespace {

class FitHeightTest : public EngineTest, public ::testing::WithParamInterface<std::tuple<int, int, float>> {};

TEST_P(FitHeightTest, KeepsClearAboveAndBelow) {
    const auto [width, height, expected] = GetParam();
    engine().application().screenWidth = width;
    engine().application().screenHeight = height;
    engine::Canvas* canvas = engine::CreateCanvas("Canvas");
    engine::GameObject* panel = engine::CreateRect(&canvas->gameObject(), "Panel", {1, 1}, {0, -130}, {600, 460});
    auto* fit = panel->AddComponent<FitHeight>();
    fit->above = 130;
    fit->below = 160;
    Frames(2);
    EXPECT_NEAR(panel->transform().localScale().x, expected, 0.01f) << width << "x" << height;
    EXPECT_NEAR(panel->transform().localScale().y, expected, 0.01f);
    EXPECT_LE(130 + 460 * expected + 160, canvas->rect().height + 0.5f);
}

// The canvas is as tall as 720 reference units at 16:9 and on wider screens, more on squarer ones.
INSTANTIATE_TEST_SUITE_P(Windows, FitHeightTest,
                         ::testing::Values(std::make_tuple(1280, 720, 430.0f / 460), std::make_tuple(1680, 720, 430.0f / 460),
                                           std::make_tuple(800, 600, 1.0f), std::make_tuple(1024, 768, 1.0f)));

}  // namespace
