// Layout on the 1280x720 reference screen: one 1000x560 window in the middle, which holds from
// 4:3 (1108 units wide) to 21:9 (623 units high). The two tabs along its top, the close button on
// its corner; below them either the list of achievements, five rows in view, or the two boards
// side by side with their ten places.
#include "meta/game_service_screen/game_service_screen_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "meta/achievements/game_center.h"
#include "meta/game_service_screen/achievement_list.h"
#include "meta/game_service_screen/game_service_screen.h"

#include <string>

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace window_widgets;

// Above the coins-and-fuel window (30) that the garage may have open.
constexpr int kSortingOrder = 40;
constexpr int kFocusOrder = 40;
constexpr Vec2 kWindow{1000, 560};
constexpr float kTabsY = 214;
constexpr Vec2 kView{940, 420};
constexpr float kViewY = -40;
constexpr float kRowHeight = 84;
constexpr float kRowWidth = 916;
constexpr float kPlaceHeight = 34;
constexpr engine::Color kTrack{0.23f, 0.14f, 0.08f, 0.25f};
constexpr engine::Color kFill{0.44f, 0.75f, 0.23f, 1};

GameServiceScreen::RowWidgets BuildRow(GameObject* content, std::size_t index) {
    GameServiceScreen::RowWidgets w;
    const float y = -(static_cast<float>(index) + 0.5f) * kRowHeight;
    w.card = Card(content, "Row" + std::to_string(index + 1), {}, {kRowWidth, kRowHeight - 8});
    w.card->raycastTarget = false;
    engine::RectOf(w.card->gameObject()).Place({0.5f, 1}, {0, y}, {kRowWidth, kRowHeight - 8});
    GameObject* row = &w.card->gameObject();
    w.badge = Picture(row, "Badge", "badge", {-414, 0}, {58, 58});
    w.name = Label(row, "Name", "", 30, {-170, 14}, {400, 36}, TextAnchor::MiddleLeft);
    w.description = Label(row, "Description", "", 22, {-170, -18}, {400, 28}, TextAnchor::MiddleLeft);

    engine::Image* track = engine::CreateImage(row, "Bar", "", "", kCentre, {170, 8}, {250, 18}, kTrack);
    track->raycastTarget = false;
    engine::Image* fill = engine::CreateImage(&track->gameObject(), "Fill", "", "", kCentre, {}, {}, kFill);
    fill->raycastTarget = false;
    w.fill = &engine::RectOf(fill->gameObject());
    w.fill->Stretch();
    w.progress = Label(row, "Progress", "", 20, {170, -20}, {250, 24});
    w.date = Label(row, "Date", "", 22, {375, 0}, {140, 40});
    return w;
}

void BuildAchievementsPage(GameServiceScreen& screen, GameObject* panel) {
    GameObject* page = engine::CreateRect(panel, "AchievementsPage");
    engine::RectOf(*page).Stretch();
    screen.achievementsPage = page;

    GameObject* view = engine::CreateRect(page, "Viewport", kCentre, {0, kViewY}, kView);
    auto* frame = view->AddComponent<engine::Image>();
    frame->SetColor({0.23f, 0.14f, 0.08f, 0.08f});
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = engine::CreateRect(view, "Content");
    std::size_t count = 0;
    for (const GameCenter::Family& family : GameCenter::Instance().Families()) count += family.tiers.size();
    engine::RectTransform& rect = engine::RectOf(*content);
    rect.Place({0.5f, 1}, {0, 0}, {kView.x, static_cast<float>(count) * kRowHeight + 4}, {0.5f, 1});
    scroll->content = &rect;
    for (std::size_t i = 0; i < count; ++i) screen.rows.push_back(BuildRow(content, i));

    auto* list = view->AddComponent<AchievementList>();
    list->targetGraphic = frame;
    list->content = &rect;
    list->rowHeight = kRowHeight;
    list->viewHeight = kView.y;
    screen.list = list;
}

GameServiceScreen::BoardWidgets BuildBoard(GameObject* page, std::string_view id, const char* title, float x) {
    GameServiceScreen::BoardWidgets board;
    board.id = id;
    constexpr Vec2 kColumn{450, 420};
    engine::Image* column = Card(page, std::string(title), {x, kViewY}, kColumn);
    column->raycastTarget = false;
    GameObject* c = &column->gameObject();
    Label(c, "Title", StringExtensions::Localize(title), 32, {0, 172}, {400, 44});
    for (std::size_t i = 0; i < board.places.size(); ++i) {
        const float y = 126 - static_cast<float>(i) * kPlaceHeight;
        const std::string n = std::to_string(i + 1);
        board.places[i].rank = Label(c, "Rank" + n, "", 24, {-160, y}, {50, 30}, TextAnchor::MiddleRight);
        board.places[i].value = Label(c, "Value" + n, "", 26, {-30, y}, {180, 30}, TextAnchor::MiddleRight);
        board.places[i].date = Label(c, "Date" + n, "", 22, {135, y}, {130, 30}, TextAnchor::MiddleRight);
    }
    board.empty = Label(c, "Empty", StringExtensions::Localize("BOARD_EMPTY"), 28, {0, 20}, {400, 40});
    return board;
}

void BuildLeaderboardsPage(GameServiceScreen& screen, GameObject* panel) {
    GameObject* page = engine::CreateRect(panel, "LeaderboardsPage");
    engine::RectOf(*page).Stretch();
    screen.leaderboardsPage = page;
    screen.boards[0] = BuildBoard(page, GameCenter::LEADERBOARD_HIGHSCORES_ID, "BOARD_SCORE", -235);
    screen.boards[1] = BuildBoard(page, GameCenter::LEADERBOARD_DISTANCE_ID, "BOARD_DISTANCE", 235);
    page->SetActive(false);
}

}  // namespace

void BuildGameServiceScreen(engine::Scene&) {
    StringExtensions::UseChosenLanguage();
    engine::Canvas* canvas = engine::CreateCanvas(GameServiceScreen::kObjectName, {1280, 720}, kSortingOrder);
    GameObject* root = &canvas->gameObject();
    auto* screen = root->AddComponent<GameServiceScreen>();
    GameObject* panel = ModalPanel(root, "Screen", kWindow);
    screen->window = panel->parent();
    screen->achievementsTab = TextButton(panel, "AchievementsTab", StringExtensions::Localize("ACHIEVEMENTS"), 30,
                                         {-300, kTabsY}, {300, 72}, kGold);
    screen->leaderboardsTab = TextButton(panel, "LeaderboardsTab", StringExtensions::Localize("LEADERS"), 30,
                                         {20, kTabsY}, {300, 72}, kPaper);
    screen->closeButton = CloseButton(panel, kWindow);
    BuildAchievementsPage(*screen, panel);
    BuildLeaderboardsPage(*screen, panel);
    screen->focus = Focus(screen->window, screen->achievementsTab, kFocusOrder);
}

void RegisterGameServiceScreen() {
    engine::Engine::Get().scenes().RegisterScene(LocalGameService::kScreenScene, BuildGameServiceScreen);
}
