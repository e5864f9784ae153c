// Layout on the 1280x720 reference screen: one 1040x500 window in the middle, inside the 623
// units of height a 21:9 screen leaves and the 1108 of width of a 4:3 one. Four day cards and a
// wider fifth that holds the day-5 and the day-6 panels, today's card on a gold back.
#include "meta/daily_bonus/daily_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "meta/daily_bonus/daily_view.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

// Above the screen it opens on and its own windows (up to 30).
constexpr int kSortingOrder = 40;
constexpr int kFocusOrder = 40;
constexpr Vec2 kWindow{1040, 500};
constexpr Vec2 kCard{168, 300};
constexpr Vec2 kWideCard{240, 300};
constexpr float kGap = 16;
constexpr float kCardsY = -14;
constexpr float kTodayRim = 16;

std::string Text(const char* key) { return StringExtensions::Localize(key); }

// The card of a slot on its gold today back; returns the card.
GameObject* Slot(DailyView& view, GameObject* window, int slot, float x, Vec2 size) {
    GameObject* holder = engine::CreateRect(window, "Day" + std::to_string(slot + 1), kCentre, {x, kCardsY}, size);
    engine::Image* back = Card(holder, "TodayBack", {}, {size.x + kTodayRim, size.y + kTodayRim}, kGold);
    view.DayTodayBack[static_cast<std::size_t>(slot)] = &back->gameObject();
    return &Card(holder, "Card", {}, size)->gameObject();
}

// A day's caption, prize and take button on a card or a panel of it.
void DayContent(DailyView& view, GameObject* parent, int day, float width, const char* sprite, Vec2 spriteSize) {
    const auto i = static_cast<std::size_t>(day - 1);
    Label(parent, "Caption", StringExtensions::Localize("DAY *", day), 30, {0, 118}, {width - 24, 40});
    if (sprite) {
        Picture(parent, "Prize", sprite, {0, 26}, spriteSize);
        view.DayText[i] = Label(parent, "Amount", "", 38, {0, -46}, {width - 24, 48});
    }
    view.DayButOk[i] = TextButton(parent, "Day" + std::to_string(day) + "ButOk", Text("TAKE"), 30, {0, -112},
                                  {width - 28, 64}, kGo);
}

void DayFive(DailyView& view, GameObject* card) {
    GameObject* panel = engine::CreateRect(card, "Day5Panel", kCentre, {}, kWideCard);
    view.Day5Panel = panel;
    DayContent(view, panel, 5, kWideCard.x, nullptr, {});
    engine::Image* bike = engine::CreateImage(panel, "Prize", "Garage", "premium_bike", kCentre, {0, 38}, {210, 122});
    bike->raycastTarget = false;
    bike->preserveAspect = true;
    Label(panel, "Amount", Text("BIKE"), 34, {0, -46}, {kWideCard.x - 24, 48});
}

void DaySix(DailyView& view, GameObject* card) {
    GameObject* panel = engine::CreateRect(card, "Day6Panel", kCentre, {}, kWideCard);
    view.Day6Panel = panel;
    DayContent(view, panel, 6, kWideCard.x, "coin_pile", {130, 100});
    Label(panel, "EveryDay", Text("EVERY DAY"), 22, {0, 88}, {kWideCard.x - 24, 28});
}

}  // namespace

void BuildDaily(engine::Scene&) {
    // Opened straight from the command line too, before any other screen chose the language.
    StringExtensions::UseChosenLanguage();
    engine::Canvas* canvas = engine::CreateCanvas(DailyView::kObjectName, {1280, 720}, kSortingOrder);
    GameObject* root = &canvas->gameObject();
    auto* view = root->AddComponent<DailyView>();
    // Its dim takes every press meant for the screen below.
    GameObject* window = ModalPanel(root, "Daily", kWindow);
    window->parent()->SetActive(true);

    Picture(window, "Icon", "icon_daily", {-230, 196}, {64, 64});
    Label(window, "Title", Text("DAILY BONUS"), 44, {30, 196}, {440, 64});
    float x = -(4 * kCard.x + kWideCard.x + 4 * kGap) / 2;
    const char* prizes[] = {"coin", "coin", "coin_pile", "coin_pile"};
    for (int slot = 0; slot < 4; ++slot) {
        GameObject* card = Slot(*view, window, slot, x + kCard.x / 2, kCard);
        DayContent(*view, card, slot + 1, kCard.x, prizes[slot], {96, 96});
        engine::Image* tick = Picture(card, "Taken", "stamp_taken", {44, 6}, {76, 76});
        view->DayYesterdayOk[static_cast<std::size_t>(slot)] = &tick->gameObject();
        x += kCard.x + kGap;
    }
    GameObject* wide = Slot(*view, window, 4, x + kWideCard.x / 2, kWideCard);
    // The fifth slot's back lights for day 5 and for day 6 alike.
    view->DayTodayBack[5] = view->DayTodayBack[4];
    DayFive(*view, wide);
    DaySix(*view, wide);

    view->ComeBack = &Label(window, "ComeBack", Text("Come back tomorrow for the next prize!"), 28, {0, -204},
                            {900, 48})->gameObject();
    view->CloseBut = CloseButton(window, kWindow);
    view->focus = Focus(root, view->CloseBut, kFocusOrder);
}

void RegisterDailyScene() { engine::Engine::Get().scenes().RegisterScene(DailyView::kSceneName, BuildDaily); }
