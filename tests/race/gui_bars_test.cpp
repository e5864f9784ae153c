#include "gui_fixture.h"

#include "engine/animation/animation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "race/gui_fly_icon.h"

namespace {

class GuiBarsTest : public GuiTest {
protected:
    GuiBarsTest() { StartHud(1); }
};

TEST_F(GuiBarsTest, TheRechargeBarHidesOnFootAndComesBackInTheCar) {
    engine::GameObject& refresh = view->refreshSlider->gameObject();
    view->SetRefreshBar(0.5f);
    ASSERT_TRUE(refresh.activeSelf());
    view->SetHealthBar(1, false);
    EXPECT_FALSE(refresh.activeSelf());
    EXPECT_TRUE(view->healthIcons[1]->activeSelf());
    view->SetRefreshBar(0.7f);
    EXPECT_FALSE(refresh.activeSelf()) << "still on foot";
    view->SetHealthBar(0.8f, true);
    EXPECT_TRUE(refresh.activeSelf());
    EXPECT_TRUE(view->healthIcons[0]->activeSelf());
    EXPECT_FLOAT_EQ(view->healthSlider->value(), 0.8f);
}

TEST_F(GuiBarsTest, TheBerserkerBarGrowsOnceWhenItStartsAndShrinksOnceWhenItEnds) {
    engine::Animation* anim = view->berserkerAnim;
    auto height = [&] { return view->berserkerSlider->gameObject().transform().localScale().y; };
    view->SetBerserkerBar(0.4f);
    Frames(5);
    const float grown = anim->time();
    EXPECT_GT(grown, 0);
    view->SetBerserkerBar(0.2f);
    EXPECT_FLOAT_EQ(anim->time(), grown) << "a falling value does not start the clip again";
    EXPECT_FLOAT_EQ(view->berserkerSlider->value(), 0.2f);
    Frames(30);
    EXPECT_FLOAT_EQ(height(), 1);

    view->SetBerserkerBar(0);
    EXPECT_LT(anim->speed, 0) << "played backward";
    Frames(5);
    const float shrinking = anim->time();
    view->SetBerserkerBar(0);
    EXPECT_FLOAT_EQ(anim->time(), shrinking) << "once";
    Frames(30);
    EXPECT_FLOAT_EQ(height(), 0);
    EXPECT_FALSE(view->isBerserkerActive);
}

TEST_F(GuiBarsTest, ACandyFliesToItsSlotGoesOutAndCounts) {
    const engine::Vec2 slot = engine::RectOf(view->CandyIco->gameObject()).anchoredPosition();
    for (int n = 1; n <= 2; ++n) {
        gui->SetCoin(0, 0);
        ASSERT_TRUE(view->CandyIco->gameObject().activeSelf());
        EXPECT_NE(engine::RectOf(view->CandyIco->gameObject()).anchoredPosition().x, slot.x) << "starts where the pick-up was";
        Frames(30);
        EXPECT_FALSE(view->CandyIco->gameObject().activeSelf());
        EXPECT_EQ(engine::RectOf(view->CandyIco->gameObject()).anchoredPosition().x, slot.x);
        EXPECT_TRUE(view->CandyBar->activeSelf());
        EXPECT_EQ(TextOf(view->CandyText), std::to_string(n));
    }
}

}  // namespace
