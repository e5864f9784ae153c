/*
 * Builds the friends' panels in code and fills the fields their components read. The two tick
 * lists share one template function and are registered as builders under their template names,
 * while the score strip is built directly under a given parent. What is shown at first suits a
 * panel with no list yet; the components change it once they run.
 */
#include "meta/friends/friends_panels.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "meta/friends/ask_friends_scroll.h"
#include "meta/friends/fb_scroll_panel.h"
#include "meta/friends/friends_widgets.h"
#include "meta/friends/messages_scroll.h"
#include "meta/friends/tutorial_fb_leaderboard.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kListButton{230, 80};

// The buttons of the bottom row share size and height and differ in x alone. At -250 and 0, with a
// width of 230, two neighbours have a gap of 20.
engine::Button* BottomButton(GameObject* parent, std::string name, const char* key, float x, engine::Color color) {
    engine::Button* button = TextButton(parent, std::move(name), StringExtensions::Localize(key), 28, {}, kListButton, color);
    engine::RectOf(button->gameObject()).Place(kBottom, {x, 76}, kListButton);
    return button;
}

// Panel must be a component with the fields of FriendsListPanel that are filled here.
template <typename Panel>
GameObject* BuildTickList(const char* name, const char* actionKey) {
    GameObject* root = engine::CreateRect(nullptr, name);
    engine::RectOf(*root).Stretch();
    // Title above, the bottom row below.
    friends_widgets::ListParts list = friends_widgets::BuildList(root, 50, 130, 50, 110, 28, 40);
    auto* panel = root->AddComponent<Panel>();
    panel->content = list.content;
    panel->emptyCaption = list.emptyCaption;
    panel->checkAllButton = BottomButton(root, "CheckAll", "CHECK ALL", -250, kPaper);
    panel->actionButton = BottomButton(root, "Action", actionKey, 0, kGo);
    // A new list has nothing ticked; the panel's Update turns the button on with the first tick.
    panel->actionButton->SetInteractable(false);
    return root;
}

}  // namespace

// Must run before either list is asked for by its template name. Only the builders are stored
// here; the rows come later, from the panels' own loads.
void RegisterFriendsTemplates() {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    templates.Register(AskFriendsScroll::kTemplateName,
                       [] { return BuildTickList<AskFriendsScroll>(AskFriendsScroll::kTemplateName, "SEND"); });
    templates.Register(MessagesScroll::kTemplateName,
                       [] { return BuildTickList<MessagesScroll>(MessagesScroll::kTemplateName, "ACCEPT"); });
}

FBScrollPanel* BuildFBScrollPanel(GameObject* parent, Vec2 position, Vec2 size) {
    engine::Image* card = Card(parent, "FBScrollPanel", position, size);
    GameObject* strip = &card->gameObject();
    engine::Text* title = Label(strip, "Title", StringExtensions::Localize("FRIENDS"), 30, {}, {size.x - 24, 40});
    engine::RectOf(title->gameObject()).Place({0.5f, 1}, {0, -38}, {size.x - 24, 40});
    friends_widgets::ListParts list = friends_widgets::BuildList(strip, 12, 210, 12, 64, 19, 6);

    auto* panel = strip->AddComponent<FBScrollPanel>();
    panel->content = list.content;
    panel->panelText = list.emptyCaption;
    // Widths follow the strip: at a width of 300 the buttons are 272 wide and the title 276.
    const Vec2 button{size.x - 28, 70};
    // Both buttons take the same place, since the panel shows one or the other. Each slot points
    // at a field of the panel, so the button made in a pass is stored where the panel looks for
    // it.
    for (auto [name, key, slot] : {std::tuple{"Login", "LOG IN", &panel->loginButton},
                                   std::tuple{"Invite", "INVITE", &panel->inviteButton}}) {
        *slot = TextButton(strip, name, StringExtensions::Localize(key), 28, {}, button, kVideo);
        engine::RectOf((*slot)->gameObject()).Place(kBottom, {0, 58}, button);
    }
    // Hidden from the start, or it would overlap the log-in button until the panel sets the two
    // itself.
    panel->inviteButton->gameObject().SetActive(false);

    // The hint is itself a way to log in: a press on it presses the log-in button.
    engine::ButtonParts hint = engine::CreateButton(strip, "TutorialLogin", "", kBottom, {0, 150}, {size.x - 28, 84}, kGold);
    // The left margin of 66 leaves room for the coin, which is 44 wide and placed 40 in from the
    // left edge.
    engine::RectOf(hint.label->gameObject()).Stretch(66, 10, 18, 10);
    hint.label->fontSize = 32;
    hint.label->bestFit = true;
    hint.label->minFontSize = 18;
    hint.label->SetColor(kInk);
    engine::Image* coin = engine::CreateImage(hint.object, "Coin", "HUD", "coin", {0, 0.5f}, {40, 2}, {44, 44});
    // The coin lies on the button and must not take the presses meant for it.
    coin->raycastTarget = false;
    // Handed to the panel so that it can pass the press on and hide the hint once an online list
    // has come.
    panel->tutorialLoginButton = hint.button;
    auto* tutorial = hint.object->AddComponent<TutorialFBLeaderboard>();
    tutorial->rewardText = hint.label;
    return panel;
}
