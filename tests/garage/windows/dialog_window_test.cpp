// The shared dialog window: loaded once per opener, one panel per type, each button's effect, the
// messages' callback before the panel goes, and the way from no fuel to the coins-and-fuel window.
#include "windows_fixture.h"

#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "garage/windows/dialog_window_view.h"

#include <string>

namespace {

using Type = DialogWindowModel::DialogType;

// The canvas a press at a screen point lands on.
engine::GameObject* CanvasUnder(engine::Vec2 screen) {
    // The raycast gives the graphic that would take the press, and the walk up its parents ends at
    // the root object, which is the window's canvas. Where nothing is hit the result is null.
    engine::Graphic* hit = engine::EventSystem::RaycastScreen(screen);
    engine::GameObject* object = hit ? &hit->gameObject() : nullptr;
    while (object && object->parent()) object = object->parent();
    return object;
}

class DialogWindowTest : public WindowsTest {
protected:
    // Opens the dialog through the fixture's opener and runs two frames, enough for the opener's
    // wait and the scene's load. It can be called repeatedly in a test: the window stays loaded,
    // so later calls give the same view with another panel shown. The result is null if the window
    // didn't appear, hence the assertions in the callers.
    DialogWindowView* Open(Type type, std::function<void()> callback = {}, std::optional<bool> connected = std::nullopt) {
        dialog.Open(*host, type, std::move(callback), connected);
        Frames(2);
        engine::GameObject* canvas = engine::Find(DialogWindowView::kObjectName);
        return canvas ? canvas->GetComponent<DialogWindowView>() : nullptr;
    }
};

TEST_F(DialogWindowTest, OpeningTwiceLoadsTheSceneOnce) {
    int loads = 0;
    const engine::Subscription loaded = engine().scenes().sceneLoaded.Subscribe([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == DialogOpener::kSceneName) ++loads;
    });
    // Twice in one frame, while the scene is still on its way, and once more when it is up.
    dialog.Open(*host, Type::NoFuel);
    // The first request has not loaded anything yet, so the opener has to remember that a load is
    // under way; looking for an existing window would not be enough.
    dialog.Open(*host, Type::NoFuel);
    DialogWindowView* view = Open(Type::NoFuel);
    ASSERT_NE(view, nullptr);
    DialogWindowModel* model = dialog.model();
    ASSERT_NE(model, nullptr);
    // Closing hides the panel and leaves the scene loaded, unlike the coins-and-fuel window, which
    // is unloaded. That is why the next opening must find the same view and model.
    view->_pNoFuelBtnClose->Press();
    EXPECT_FALSE(view->_panelNoFuel->activeSelf());
    EXPECT_EQ(Open(Type::NoFuel), view);
    EXPECT_TRUE(view->_panelNoFuel->activeSelf());
    EXPECT_EQ(dialog.model(), model);
    EXPECT_EQ(loads, 1);
}

TEST_F(DialogWindowTest, EachButtonShowsOrHidesItsPanel) {
    // Button and panel are pointers to members, so the table can be written before there is a
    // view; they are applied to the view opened for the case.
    struct Case {
        Type open;
        engine::Button* DialogWindowView::*button;
        engine::GameObject* DialogWindowView::*panel;
        bool shownAfter;
    };
    const Case cases[] = {
        {Type::Connection, &DialogWindowView::_pConnectBtnClose, &DialogWindowView::_panelConnection, false},
        {Type::Messages, &DialogWindowView::_pMessageBtnClose, &DialogWindowView::_panelMessage, false},
        {Type::NoFuel, &DialogWindowView::_pNoFuelBtnClose, &DialogWindowView::_panelNoFuel, false},
        {Type::NoFuel, &DialogWindowView::_pNoFuelBtnAsk, &DialogWindowView::_panelAskForFuel, true},
        {Type::AskFoeFuel, &DialogWindowView::_pAskBtnClose, &DialogWindowView::_panelAskForFuel, false},
        {Type::NoFuel, &DialogWindowView::_pNoFuelBtnGetFuel, &DialogWindowView::_panelNoFuel, true},
    };
    for (const Case& c : cases) {
        DialogWindowView* view = Open(c.open);
        ASSERT_NE(view, nullptr);
        const std::string what = (view->*c.button)->gameObject().name();
        (view->*c.button)->Press();
        // Checked with no frame in between: the button's effect on its panel is immediate.
        EXPECT_EQ((view->*c.panel)->activeSelf(), c.shownAfter) << what;
        // The window outlives the case, so a panel left up, such as the ask-for-fuel one, could
        // make a later check pass or fail for the wrong reason.
        for (engine::GameObject* panel : {view->_panelConnection, view->_panelMessage, view->_panelNoFuel, view->_panelAskForFuel})
            panel->SetActive(false);
    }
}

TEST_F(DialogWindowTest, ClosingTheMessagesRunsTheLatestCallbackBeforeThePanelGoes) {
    int first = 0;
    // This callback belongs to an opening that is never closed by its own button; the messages'
    // opening below has to replace it.
    DialogWindowView* view = Open(Type::NoFuel, [&] { ++first; });
    ASSERT_NE(view, nullptr);
    bool shownWhenCalled = false;
    // The callback records the panel's state at the moment it runs, which is how the order of call
    // and hiding becomes visible. The captured view stays valid because this opening reuses the
    // loaded window.
    Open(Type::Messages, [&] { shownWhenCalled = view->_panelMessage->activeSelf(); });
    view->_pMessageBtnClose->Press();
    EXPECT_TRUE(shownWhenCalled);
    EXPECT_EQ(first, 0) << "the callback of an earlier opening is not the messages' one";
    EXPECT_FALSE(view->_panelMessage->activeSelf());
}

TEST_F(DialogWindowTest, TheConnectionPanelSaysWhetherThereIsAConnection) {
    // Both values go through the one loaded window, so the second opening must also hide the
    // content that the first one showed.
    for (bool connected : {false, true}) {
        DialogWindowView* view = Open(Type::Connection, {}, connected);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->_panelConnection->activeSelf());
        // Element 0 is the content for no connection and element 1 the one for a working
        // connection; exactly one of them may be up.
        EXPECT_EQ(view->_connectContent[0]->activeSelf(), !connected);
        EXPECT_EQ(view->_connectContent[1]->activeSelf(), connected);
    }
}

// From the no-fuel panel the coins-and-fuel window opens above it, on its fuel side, and takes the
// presses; closing it leaves the no-fuel panel up.
TEST_F(DialogWindowTest, GetFuelOpensTheCoinsAndFuelWindowOnTop) {
    DialogWindowView* view = Open(Type::NoFuel);
    ASSERT_NE(view, nullptr);
    view->_pNoFuelBtnGetFuel->Press();
    Frames(2);
    GetCoinsAndFuelModel* model = view->coinsAndFuel().model();
    ASSERT_NE(model, nullptr);
    engine::GameObject* window = engine::Find(GetCoinsAndFuelView::kObjectName);
    ASSERT_NE(window, nullptr);
    auto* coins = window->GetComponent<GetCoinsAndFuelView>();
    EXPECT_TRUE(coins->_fuelContent->activeSelf());
    // The middle of the 1280 by 720 screen, where both windows lie; the hit shows which of them is
    // on top.
    EXPECT_EQ(CanvasUnder({640, 360}), window);

    coins->_closeBtn->Press();
    Frames(1);
    EXPECT_EQ(view->coinsAndFuel().model(), nullptr);
    EXPECT_TRUE(view->_panelNoFuel->activeSelf());
    // With the upper window gone the same point belongs to the dialog again, so nothing is left
    // over it to swallow presses.
    EXPECT_EQ(CanvasUnder({640, 360}), &view->gameObject());
}

}  // namespace
