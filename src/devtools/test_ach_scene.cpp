// Layout on the 1280x720 reference screen, 1040 units wide at most (4:3 leaves 1108) and within
// 300 units of the middle up and down (21:9 leaves 311): the service's calls along the top, the
// two panel tabs under them, and the panel: an unlock button per achievement, or the boards' calls.
#include "devtools/test_ach_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "meta/achievements/achievements_manager.h"
#include "meta/achievements/game_center.h"
#include "meta/achievements/score_manager.h"
#include "ui/palette.h"

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

constexpr const char* kFirstScene = "Splash";
constexpr Vec2 kButton{196, 56};
// From middle to middle: buttons 196 wide leave gaps of 10, and a row of five spans 4 * 206 + 196
// = 1020 units.
constexpr float kStep = 206;

// What the boards were last sent, so that each press sends more.
struct Submitted {
    long long score = 0;
    long long distance = 0;
};

// `key` is looked up through Localize here, so callers pass a key and never finished text.
engine::Button* Action(GameObject* parent, std::string name, std::string_view key, Vec2 at, engine::Color color,
                       std::function<void()> press) {
    engine::Button* button = TextButton(parent, std::move(name), StringExtensions::Localize(key), 24, at, kButton, color);
    button->onClick.Add(std::move(press));
    return button;
}

// Stretched over the whole parent, so that positions inside the panel are measured as they are on
// the root.
GameObject* Panel(GameObject* root, const char* name) {
    GameObject* panel = engine::CreateRect(root, name);
    engine::RectOf(*panel).Stretch();
    return panel;
}

}  // namespace

void BuildTestAch(engine::Scene&) {
    // Comes before the first Localize, as the captions are fetched once during the build.
    StringExtensions::UseChosenLanguage();
    engine::Canvas* canvas = engine::CreateCanvas("TestAch");
    GameObject* root = &canvas->gameObject();
    // The size of 10 by 10 is only a start; Stretch fits the image to the canvas.
    engine::Image* back = engine::CreateImage(root, "Backdrop", "", "", kCentre, {}, {10, 10}, kCream);
    engine::RectOf(back->gameObject()).Stretch();

    // The handlers capture this reference and run long after the build has returned, so it must
    // name the lasting instance and not a local copy.
    GameCenter& center = GameCenter::Instance();
    // Shared because the submit and reset handlers outlive this function and must work on the same
    // counts. Each build of the scene starts again from 0.
    auto submitted = std::make_shared<Submitted>();
    // Centres five columns on the middle: x is -412, -206, 0, 206 and 412.
    const float left = -2 * kStep;
    engine::Button* connect =
        Action(root, "Connect", "TESTACH_CONNECT", {left, 260}, kGo, [] { AchievementsManager::Connect(); });
    Action(root, "ShowAchievements", "TESTACH_SHOW_ACHIEVEMENTS", {left + kStep, 260}, kGold,
           [&center] { center.ShowAchievements(); });
    Action(root, "Exit", "TESTACH_EXIT", {left + 2 * kStep, 260}, kPaper, [] { AchievementsManager::ExitAccount(); });
    Action(root, "Reset", "TESTACH_RESET", {left + 3 * kStep, 260}, kPaper, [&center] { center.ResetAllAchievements(); });
    engine::Button* leave = Action(root, "Back", "TESTACH_BACK", {left + 4 * kStep, 260}, kPaper,
                                   [] { engine::Engine::Get().scenes().LoadScene(kFirstScene); });

    GameObject* achievements = Panel(root, "AchievementsPanel");
    GameObject* boards = Panel(root, "LeaderboardsPanel");
    // Captures the two pointers by value, so each tab's handler can keep its own copy. One flag
    // sets both panels, which leaves exactly one of them active.
    auto show = [achievements, boards](bool ach) {
        achievements->SetActive(ach);
        boards->SetActive(!ach);
    };
    // The two tabs sit half a step either side of the middle, at x -103 and 103.
    Action(root, "AchievementsTab", "ACHIEVEMENTS", {-kStep / 2, 190}, kVideo, [show] { show(true); });
    Action(root, "LeaderboardsTab", "LEADERS", {kStep / 2, 190}, kVideo, [show] { show(false); });

    // Runs on from one family to the next, so the grid fills without gaps.
    int slot = 0;
    for (const GameCenter::Family& family : center.Families()) {
        for (const GameCenter::Achievement& a : family.tiers) {
            // Five to a row, with rows 64 units apart: slot 7 is column 2 of row 1, at x 0 and y
            // 56.
            const Vec2 at{left + static_cast<float>(slot % 5) * kStep, 120 - static_cast<float>(slot / 5) * 64};
            // Calls TextButton directly because the caption is the achievement's raw id, not a key
            // to localize.
            engine::Button* button = TextButton(achievements, std::string(a.id), a.id, 22, at, kButton, kPaper);
            // Captures the id and not `a`, which is out of scope by the time the button is
            // pressed.
            button->onClick.Add([&center, id = a.id] { center.OpenAch(id, 100); });
            ++slot;
        }
    }

    Action(boards, "ShowLeaderboards", "TESTACH_SHOW_LEADERBOARDS", {left, 120}, kGold, [&center] { center.ShowLeaderBoards(); });
    // The sum is stored before it is sent, so presses send 100, 200, 300; the distance button
    // sends 200, 400, 600.
    Action(boards, "SubmitScore", "TESTACH_SUBMIT_SCORE", {left + kStep, 120}, kGo,
           [&center, submitted] { center.SubmitScore(submitted->score += 100); });
    Action(boards, "SubmitDistance", "TESTACH_SUBMIT_DISTANCE", {left + 2 * kStep, 120}, kGo,
           [&center, submitted] { center.SubmitDistance(submitted->distance += 200); });
    Action(boards, "ResetScore", "TESTACH_RESET_SCORE", {left + 3 * kStep, 120}, kPaper, [submitted] {
        // The local count starts over along with the board, so the next submit sends 100 again.
        submitted->score = 0;
        ScoreManager::ResetScore(GameCenter::LEADERBOARD_HIGHSCORES_ID);
    });
    Action(boards, "ResetDistance", "TESTACH_RESET_DISTANCE", {left + 4 * kStep, 120}, kPaper, [submitted] {
        submitted->distance = 0;
        ScoreManager::ResetDistance(GameCenter::LEADERBOARD_DISTANCE_ID);
    });
    // Settles which panel is up before a tab has been pressed.
    show(true);

    auto* focus = root->AddComponent<engine::FocusScope>();
    focus->firstSelected = connect;
    // Cancelling presses the Back button itself, so both ways out run the same handler.
    focus->onCancel.Add([leave] { leave->Press(); });
}

void RegisterTestAchScene() { engine::Engine::Get().scenes().RegisterScene("TestAch", BuildTestAch); }
