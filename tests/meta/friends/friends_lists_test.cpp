// The friends' lists in the dialog window: empty with a caption without an online service, the
// ticks and check-all with the action button, the scroll handle's fade, accepting the last gift
// closing the messages, and a load the service is slow to answer, dropped and joined when the
// panel closes early.
#include "garage/windows/windows_fixture.h"
#include "loaded_within.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "garage/windows/dialog_window_view.h"
#include "meta/friends/ask_friends_scroll.h"
#include "meta/friends/fb_mail.h"
#include "meta/friends/handle_fade.h"
#include "meta/friends/friends_panels.h"
#include "meta/friends/friends_source.h"
#include "meta/friends/messages_scroll.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Type = DialogWindowModel::DialogType;

// Answers at once with the friends it was given.
class ListedSource : public FriendsSource {
public:
    // Filled before the dialog opens, because Load copies it when the panel starts loading.
    std::vector<Friend> friends;
    bool HasConnection() const override { return true; }
    FriendsList Load(FriendsListKind, std::stop_token) override { return {true, friends}; }
    void CleanUpRequests(std::stop_token) override {}
};

// Answers only when it is told to stop, as a service that never replies would.
class SilentSource : public FriendsSource {
public:
    // Both flags are written on the loading thread and read by the test, hence atomic.
    std::atomic<bool> entered{false};
    std::atomic<bool> returned{false};
    bool HasConnection() const override { return true; }
    // Blocks on a condition nobody notifies and whose predicate is false, so the wait ends by the
    // stop request or by the deadline. It still returns one friend afterwards: a panel that
    // wrongly took the late answer would then show an entry instead of an empty list.
    FriendsList Load(FriendsListKind, std::stop_token stop) override {
        entered = true;
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The deadline only keeps a broken join from hanging the suite.
        wake.wait_for(lock, stop, std::chrono::seconds{30}, [] { return false; });
        returned = true;
        return {true, {{"1", "Never", 1}}};
    }
    void CleanUpRequests(std::stop_token) override {}
};

// Opens the real dialog window with the friends' templates registered, each test choosing the
// source its list loads from. The source has to be replaced before Open, since opening a panel
// starts its load.
class FriendsListsTest : public WindowsTest {
protected:
    FriendsListsTest() { RegisterFriendsTemplates(); }
    // The source a test installs is a local of its body and is gone by now, so the static pointer
    // to it must not stay for the next test.
    ~FriendsListsTest() override { FriendsSource::Replace(nullptr); }

    // Returns null when no dialog object is found after three frames, which is why the callers
    // assert on the view first. The callback is handed on to the opener; the messages test counts
    // its calls.
    DialogWindowView* Open(Type type, std::function<void()> callback = {}) {
        dialog.Open(*host, type, std::move(callback));
        Frames(3);
        engine::GameObject* canvas = engine::Find(DialogWindowView::kObjectName);
        return canvas ? canvas->GetComponent<DialogWindowView>() : nullptr;
    }

    template <typename List>
    static List* ListIn(engine::GameObject* panel) {
        // Searches by type below the panel, so a base type works too: FriendsListPanel finds the
        // list in either panel, while AskFriendsScroll or MessagesScroll asks for one kind.
        return panel->GetComponentInChildren<List>();
    }

};

TEST_F(FriendsListsTest, WithoutAnOnlineServiceBothListsAreEmptyAndSaySo) {
    struct Case {
        Type type;
        // A pointer to member lets one loop read a different panel of the view in each case.
        engine::GameObject* DialogWindowView::*panel;
        const char* caption;
    };
    const Case cases[] = {
        {Type::AskFoeFuel, &DialogWindowView::_panelAskForFuel,
         "There is no online service on this computer, so friends can't be asked for fuel."},
        {Type::Messages, &DialogWindowView::_panelMessage,
         "There is no online service on this computer, so no fuel gifts from friends can arrive."},
    };
    for (const Case& c : cases) {
        DialogWindowView* view = Open(c.type);
        ASSERT_NE(view, nullptr);
        FriendsListPanel* list = ListIn<FriendsListPanel>(view->*c.panel);
        ASSERT_NE(list, nullptr) << "the panel holds its list";
        // The answer comes from another thread, so frames run until it has been taken; one more
        // frame then lets the caption and the button follow.
        ASSERT_TRUE(LoadedWithin(*list, [this] { Frames(1); }));
        Frames(1);
        EXPECT_TRUE(list->emptyCaption->gameObject().activeInHierarchy());
        EXPECT_EQ(list->emptyCaption->text(), c.caption);
        EXPECT_FALSE(list->actionButton->interactable()) << "nothing to tick, nothing to send or accept";
    }
}

TEST_F(FriendsListsTest, TicksAndCheckAllDecideWhetherTheFriendsCanBeAsked) {
    ListedSource source;
    source.friends = {{"a", "Ann", 10}, {"b", "Bob", 20}, {"c", "Cid", 30}};
    FriendsSource::Replace(&source);
    DialogWindowView* view = Open(Type::AskFoeFuel);
    ASSERT_NE(view, nullptr);
    auto* list = ListIn<AskFriendsScroll>(view->_panelAskForFuel);
    ASSERT_TRUE(LoadedWithin(*list, [this] { Frames(1); }));
    Frames(1);
    ASSERT_EQ(list->allUsers().size(), 3u);
    EXPECT_FALSE(list->emptyCaption->gameObject().activeInHierarchy());
    EXPECT_FALSE(list->actionButton->interactable());

    // One character per friend in list order: with only Bob ticked it reads ".x.".
    auto ticks = [&] {
        std::string t;
        for (const FriendsListEntry& e : list->allUsers()) t += e.isChecked ? 'x' : '.';
        return t;
    };
    list->OnEntryPressed(1);
    // The ticks change within the call, but the button's state is read only after a frame has run.
    Frames(1);
    EXPECT_EQ(ticks(), ".x.");
    EXPECT_TRUE(list->actionButton->interactable());
    list->checkAllButton->Press();
    EXPECT_EQ(ticks(), "xxx") << "some unticked: all become ticked";
    list->checkAllButton->Press();
    Frames(1);
    EXPECT_EQ(ticks(), "...") << "all ticked: none stays ticked";
    EXPECT_FALSE(list->actionButton->interactable());

    // Sending to Ann holds her for the pause; the ticks are taken back.
    list->OnEntryPressed(0);
    Frames(1);
    list->actionButton->Press();
    EXPECT_FALSE(FBMail::CanSendToUser("a"));
    EXPECT_TRUE(FBMail::CanSendToUser("b"));
    EXPECT_EQ(ticks(), "...");
}

TEST_F(FriendsListsTest, TheScrollHandleShowsWhileDraggedAndFadesASecondAfter) {
    DialogWindowView* view = Open(Type::Messages);
    ASSERT_NE(view, nullptr);
    auto* scroll = view->_panelMessage->GetComponentInChildren<engine::ScrollRect>();
    auto* fade = view->_panelMessage->GetComponentInChildren<HandleFade>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(fade, nullptr);
    auto alpha = [&] { return fade->handle->color().a; };
    EXPECT_EQ(alpha(), 0);

    scroll->onBeginDrag.Raise();
    EXPECT_EQ(alpha(), 1);
    scroll->onEndDrag.Raise();
    Frames(55);
    EXPECT_EQ(alpha(), 1) << "a second of real time first";
    scroll->onBeginDrag.Raise();
    scroll->onEndDrag.Raise();
    // The second release starts a fresh wait: about 60 frames at full alpha, then some four fade
    // steps in the last five. Had the first release's wait gone on, the fade would have begun
    // about five frames into this run and the handle would be gone by its end.
    Frames(60 + 5);
    EXPECT_NEAR(alpha(), 1 - 4 * HandleFade::kFadeStep, 0.06f) << "a new drag started the wait again";
    Frames(20);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(fade->fading());
}

TEST_F(FriendsListsTest, AcceptingTheLastGiftClosesTheMessagesThroughTheOpenersRefresh) {
    ListedSource source;
    source.friends = {{"a", "Ann", 0}, {"b", "Bob", 0}};
    FriendsSource::Replace(&source);
    int refreshes = 0;
    DialogWindowView* view = Open(Type::Messages, [&] { ++refreshes; });
    ASSERT_NE(view, nullptr);
    auto* list = ListIn<MessagesScroll>(view->_panelMessage);
    ASSERT_TRUE(LoadedWithin(*list, [this] { Frames(1); }));
    Frames(1);

    // Ticks only Ann, so the first accept takes one gift of two and the panel has to stay open
    // without calling the refresh.
    list->OnEntryPressed(0);
    Frames(1);
    list->actionButton->Press();
    EXPECT_EQ(list->allRequests().size(), 1u);
    EXPECT_TRUE(view->_panelMessage->activeSelf()) << "a gift is left";
    EXPECT_EQ(refreshes, 0);

    // Bob alone is left and unticked, so check-all ticks him and the next accept empties the list.
    list->checkAllButton->Press();
    Frames(1);
    list->actionButton->Press();
    EXPECT_FALSE(view->_panelMessage->activeSelf());
    EXPECT_EQ(refreshes, 1);
    // The ids stand in the order of acceptance: "a" from the first press, "b" from the second.
    EXPECT_EQ(FBMail::processingID(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FriendsListsTest, ClosingWhileTheServiceIsSilentJoinsTheLoadAndDropsItsAnswer) {
    SilentSource source;
    FriendsSource::Replace(&source);
    DialogWindowView* view = Open(Type::AskFoeFuel);
    ASSERT_NE(view, nullptr);
    auto* list = ListIn<AskFriendsScroll>(view->_panelAskForFuel);
    ASSERT_NE(list, nullptr);
    // The loading thread sets the flag by itself, so this waits in real time and runs no frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    while (!source.entered && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(source.entered) << "the load runs on its own thread";
    EXPECT_TRUE(list->loading());
    EXPECT_EQ(list->emptyCaption->text(), "LOADING");

    // No frame runs between the press and the checks, so the stop request and the join must both
    // happen inside the press. This also ends the thread's use of the source, a local of this
    // test.
    view->_pAskBtnClose->Press();
    EXPECT_TRUE(source.returned) << "closing waits for the thread to end";
    EXPECT_FALSE(list->loading());
    // Gives a wrongly kept answer the frames in which it would reach the list.
    Frames(3);
    EXPECT_TRUE(list->allUsers().empty()) << "the answer of a closed panel is dropped";
}

}  // namespace
