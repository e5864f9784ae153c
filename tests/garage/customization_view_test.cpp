/*
 * Tests the real clothes area, with its buttons, texts and sliding panels, together with the model
 * and a figure dressed by animation clips. Presses go through the buttons or the model, and the
 * results are read from captions, colours, active flags and sprite frames. Button looks are
 * applied again some frames later, and panels and details move over time, so a test has to advance
 * frames before it reads a settled state.
 */
#include "combat/driver_clothes.h"
#include "combat/player_shop_skiner.h"
#include "engine/animation/animation.h"
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/clothes_fixture.h"
#include "garage/customization_area.h"
#include "garage/customization_view.h"
#include "garage/panel_clips.h"
#include "garage/texts_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::GameObject;

// This list and the clips below share one order, that of the kind's number, which is used as the
// index into both.
constexpr const char* kParts[] = {"Hat", "Jacket", "Belt", "Pants", "Shoes"};
constexpr const char* kClips[] = {kHatClip, kJacketClip, kBeltClip, kPantsClip, kShoesClip};

// The garage's figure as its clips pose it: the kind's part shown at levels 1 to 5 with frame
// level − 1, hidden at 0.
GameObject* Figure() {
    GameObject* zor = GameObject::Create("Zor");
    auto* anim = zor->AddComponent<engine::Animation>();
    for (int kind = 0; kind < 5; ++kind) {
        GameObject* part = GameObject::Create(kParts[kind], zor);
        part->AddComponent<engine::SpriteRenderer>();
        part->SetActive(false);
        engine::AnimationClip clip;
        clip.name = kClips[kind];
        clip.length = 5;
        clip.Key(kParts[kind], engine::AnimProperty::Active, 0, 0);
        // Time in the clip is the level: at time 3 the part is shown with frame 2, which is item
        // 2.
        for (int level = 1; level <= 5; ++level) {
            clip.Key(kParts[kind], engine::AnimProperty::Active, float(level), 1);
            clip.Key(kParts[kind], engine::AnimProperty::SpriteFrame, float(level), float(level - 1));
        }
        anim->AddClip(std::move(clip));
    }
    zor->AddComponent<PlayerShopSkiner>();
    return zor;
}

class CustomizationViewTest : public ClothesTest {
protected:
    CustomizationViewTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        zor = Figure();
        engine::Canvas* canvas = engine::CreateCanvas("Canvas");
        area = engine::CreateRect(&canvas->gameObject(), "ClothesArea");
        engine::RectOf(*area).Place({1, 0.5f}, {-20, -10}, {600, 460}, {1, 0.5f});
        view = static_cast<CustomizationView*>(BuildCustomizationArea(area));
        Frames(1);
    }

    // Hides the base class's function of the same name, so the call inside has to name the class.
    void Open() { ClothesTest::Open(*view); }

    // Both indexes are used unchecked: the kind's number picks the panel, and the item runs from 0
    // to 4.
    CustomizationView::Item& ItemOf(CustomType type, int item) {
        return view->_itemsPanels[static_cast<std::size_t>(type)].items[static_cast<std::size_t>(item)];
    }
    std::string Caption(CustomType type, int item) { return ItemOf(type, item).text->text(); }
    engine::Color Face(CustomType type, int item) { return ItemOf(type, item).image->color(); }
    // The item the figure wears of a kind, −1 for none.
    int Worn(CustomType type) {
        GameObject* part = zor->FindChild(kParts[static_cast<int>(type)]);
        // The active flag decides first, since a frame number alone cannot say that nothing is
        // worn.
        return part->activeSelf() ? part->GetComponent<engine::SpriteRenderer>()->frame() : -1;
    }
    // Counts whole lines that match exactly, so "delayBut" does not count the longer lines that
    // begin with it.
    int Lines(std::string_view text) const {
        return static_cast<int>(std::count_if(log_.lines.begin(), log_.lines.end(),
                                              [&](const engine::LogLine& line) { return line.text == text; }));
    }
    bool Shown(const CustomizationView::Panel& panel) { return panel.object->activeSelf(); }
    // Stops as soon as the panels rest and gives up after 120 frames, so a slide that does not end
    // fails the test instead of hanging it.
    void WaitForPanels() {
        for (int i = 0; i < 120 && model->IsAnimPlaying(); ++i) Frames(1);
        ASSERT_FALSE(model->IsAnimPlaying());
    }

    GameObject* zor = nullptr;
    GameObject* area = nullptr;
    CustomizationView* view = nullptr;
};

// Frame by frame the same: the worn item never reads "EQUIP" in between.
TEST_F(CustomizationViewTest, LooksAreAppliedAtOnceAndAgainAfterTenAndFifteenFrames) {
    Owned(CustomType::belts) = {true, false, true, true, false};
    Equipped(CustomType::belts) = 2;
    Open();
    OpenKind(CustomType::belts);
    // Belts 0, 2 and 3 are owned, which makes three of the first line, the worn one included. The
    // single second line belongs to the worn belt alone.
    EXPECT_EQ(Lines("delayButEQUIP"), 3);
    EXPECT_EQ(Lines("delayBut"), 1);
    const ItemButtonLook settled[] = {ItemButtonLook::Equip, ItemButtonLook::Buy, ItemButtonLook::Unequip,
                                      ItemButtonLook::Equip, ItemButtonLook::Buy};
    // The numbers are added up, so the looks are read after 0, 10 and 15 frames.
    for (int frames : {0, 10, 5}) {
        Frames(frames);
        for (int item = 0; item < 5; ++item) {
            EXPECT_EQ(Caption(CustomType::belts, item), StringExtensions::Localize(ItemButtonKey(settled[item])))
                << item << " after " << frames << " more";
            EXPECT_EQ(Face(CustomType::belts, item), ItemButtonColor(settled[item])) << item << " after " << frames << " more";
        }
    }
    // The log counts items from 1, so these are belts 0, 2 and 3.
    for (const char* item : {"1", "3", "4"})
        EXPECT_EQ(Lines(std::string("delayButEQUIP items[activeLevel] True |  buts[activeLevel] ") + item), 1) << item;
    EXPECT_EQ(Lines("items[activeLevel] True |  buts[activeLevel] 3"), 1);
}

// A re-apply still due from an earlier look never brings back a look that has changed since.
TEST_F(CustomizationViewTest, ALookChangedBeforeItsReapplyStays) {
    Owned(CustomType::shoes) = {true, true, false, false, false};
    Equipped(CustomType::shoes) = 0;
    Open();
    OpenKind(CustomType::shoes);
    // Fewer than ten frames, so both later applications of the first look are still to come when
    // the item is pressed.
    Frames(3);
    PressItem(CustomType::shoes, 0);  // off, before the re-apply of its "UNEQUIP" is due
    // 23 frames since the panel opened and 20 since the press, so the delayed looks of both have
    // had their turn.
    Frames(20);
    EXPECT_EQ(Caption(CustomType::shoes, 0), StringExtensions::Localize("EQUIP"));
    EXPECT_EQ(Caption(CustomType::shoes, 1), StringExtensions::Localize("EQUIP"));
    EXPECT_EQ(Worn(CustomType::shoes), -1);
}

TEST_F(CustomizationViewTest, PricesReadBoughtOrTheirCoinsAndAnItemWithoutOneCannotBePressed) {
    // Changed before the model is opened, so the panel is filled from the table without this
    // price.
    shop.hat[4] = GarageShopData::kNoPrice;
    Owned(CustomType::hats)[1] = true;
    Open();
    OpenKind(CustomType::hats);
    struct Case {
        int item;
        std::string price;
        bool coin;
        bool pressable;
    };
    // An owned item hides the coin but can still be pressed, to put it on. Only the item without a
    // price is locked.
    const Case cases[] = {
        {0, "100", true, true},
        {1, StringExtensions::Localize("BOUGHT"), false, true},
        {4, "\u2014", false, false},
    };
    for (const Case& c : cases) {
        CustomizationView::Item& item = ItemOf(CustomType::hats, c.item);
        EXPECT_EQ(item.price->text(), c.price) << c.item;
        EXPECT_EQ(item.coin->activeSelf(), c.coin) << c.item;
        EXPECT_EQ(item.button->interactable(), c.pressable) << c.item;
    }
    // Plenty of coins, so that the press cannot fail for want of money.
    Progress::game().currency = 5000;
    ItemOf(CustomType::hats, 4).button->Press();
    EXPECT_FALSE(Owned(CustomType::hats)[4]);
    EXPECT_EQ(Progress::game().currency, 5000);
}

TEST_F(CustomizationViewTest, PanelsSlideInAndOutAndPantsTakeTheKindsAway) {
    Open();
    model->SetMainCustPanel(true);
    EXPECT_TRUE(model->IsAnimPlaying());
    WaitForPanels();
    EXPECT_TRUE(Shown(view->_mainCustPanel));

    struct Case {
        CustomType type;
        bool kindsAfter;
    };
    // The order matters: the jackets come after the pants to show that opening another kind does
    // not bring the list of kinds back.
    for (const Case& c : {Case{CustomType::hats, true}, Case{CustomType::pants, false}, Case{CustomType::jackets, false}}) {
        OpenKind(c.type);
        WaitForPanels();
        EXPECT_EQ(Shown(view->_mainCustPanel), c.kindsAfter) << static_cast<int>(c.type);
        // Opening a kind also closes the one before it, so exactly one item panel is left.
        for (CustomType other : kKinds)
            EXPECT_EQ(Shown(view->_itemsPanels[static_cast<std::size_t>(other)]), other == c.type) << static_cast<int>(c.type);
    }
    model->OnItemsBackClick();
    WaitForPanels();
    EXPECT_TRUE(Shown(view->_mainCustPanel));
    EXPECT_FALSE(Shown(view->_itemsPanels[static_cast<std::size_t>(CustomType::jackets)]));
}

TEST_F(CustomizationViewTest, ButtonsBuyWearAndPreviewOnTheFigure) {
    Open();
    model->SetMainCustPanel(true);
    view->_jacketsBtn->Press();
    // Pressed twice while the panel still slides in: one buy, then off again.
    ASSERT_TRUE(model->IsAnimPlaying());
    // Bought for 300, which leaves 700 of 1000. The second press must not pay again, and takes the
    // jacket off.
    ItemOf(CustomType::jackets, 2).button->Press();
    EXPECT_EQ(Worn(CustomType::jackets), 2);
    ItemOf(CustomType::jackets, 2).button->Press();
    EXPECT_EQ(Progress::game().currency, 700);
    EXPECT_EQ(Worn(CustomType::jackets), -1);
    WaitForPanels();

    // Puts the owned jacket 2 back on, so that the preview of jacket 4 has something to return to.
    ItemOf(CustomType::jackets, 2).button->Press();
    ItemOf(CustomType::jackets, 4).show->Press();
    EXPECT_EQ(Worn(CustomType::jackets), 4);
    // The detail grows to full scale over several frames, while the figure changed at once, as the
    // check before this shows.
    Frames(30);
    engine::GameObject& detail = ItemOf(CustomType::jackets, 4).detail->gameObject();
    EXPECT_FLOAT_EQ(detail.transform().localScale().x, 1);
    ItemOf(CustomType::jackets, 4).show->Press();
    EXPECT_EQ(Worn(CustomType::jackets), 2);
    Frames(30);
    EXPECT_FLOAT_EQ(detail.transform().localScale().x, 0);
    // Neither wearing the jacket again nor the preview cost anything.
    EXPECT_EQ(Progress::game().currency, 700);
}

// With the longest contents: every caption, "BOUGHT", four-digit prices, every name.
TEST_F(CustomizationViewTest, EveryTextFitsItsBoxInEveryLanguage) {
    engine::OffscreenPlatform offscreen(engine(), 1280, 720);
    for (std::vector<int>* prices : {&shop.hat, &shop.jacket, &shop.strap, &shop.pants, &shop.shoes})
        *prices = {9999, 9999, 9999, 9999, 9999};
    // Gives each kind all three captions: the first item is worn, the second owned and the other
    // three are for sale at the long price.
    for (CustomType type : kKinds) {
        Owned(type) = {true, true, false, false, false};
        Equipped(type) = 0;
    }
    for (const char* lang : {"en", "uk", "ru"}) {
        ASSERT_TRUE(engine().localization().SetLanguage(lang));
        // Built again for each language, so that its texts are made after the switch, and the
        // model is then opened over this new view.
        auto* built = static_cast<CustomizationView*>(BuildCustomizationArea(area));
        ClothesTest::Open(*built);
        for (CustomType type : kKinds) {
            OpenKind(type);
            ExpectTextsFit(built->gameObject(), offscreen.backend(), std::string(lang) + " kind " + std::to_string(static_cast<int>(type)));
        }
    }
    engine().localization().SetLanguage("en");
}

}  // namespace
