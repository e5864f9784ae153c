/*
 * Shows the friends' scores as rows, highest first, each with a gift button or a clock. OnEnable
 * starts the load, Update polls it and hands the finished list to Show, and OnDisable stops it.
 * The pause kept by FBMail decides which of a row's two icons is active, once when the row is
 * built and again after a send. Rows are added at the end and cleared all together, so the index a
 * button holds stays that of its row.
 */
#include "meta/friends/fb_scroll_panel.h"

#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "meta/friends/fb_mail.h"
#include "meta/friends/friends_widgets.h"
#include "services/analytics_manager.h"
#include "ui/palette.h"

#include <algorithm>

namespace {

using ResultScreen = Vantiro::Analytics::AnalyticsEvent::result_screen;

// Place and name on the first line, the score and the gift button on the second.
FBScrollPanel::PlayerEntry BuildPlayerEntry(engine::RectTransform* content, std::size_t index, Friend person) {
    FBScrollPanel::PlayerEntry entry;
    entry.obj = friends_widgets::Row(content, index);
    auto text = [&](std::string name, std::string_view value, float size, float bottom, float right, float top) {
        engine::Text* label = engine::CreateText(entry.obj, std::move(name), value, size, {0, 1}, {}, {10, 10}, kInk);
        engine::RectOf(label->gameObject()).Stretch(8, bottom, right, top);
        label->alignment = engine::TextAnchor::MiddleLeft;
        label->wrap = false;
        label->bestFit = true;
        // A long text may shrink to six tenths of its size, so a name set at 20 goes down to 12 at
        // the least.
        label->minFontSize = size * 0.6f;
    };
    text("Name", std::to_string(index + 1) + ". " + person.name, 20, 32, 6, 4);
    // The right margin of 44 keeps the score clear of the icons, which are 32 wide and placed 22
    // in from the right edge.
    text("Score", std::to_string(person.score), 22, 4, 44, 32);
    // Both icons get the same place, as ShowSendLook leaves just one of them active.
    for (auto [name, sprite, slot] : {std::tuple{"send_btn", "icon_fuel", &entry.send_btn},
                                      std::tuple{"send_enable", "icon_clock", &entry.send_enable}}) {
        engine::Image* icon = engine::CreateImage(entry.obj, name, "HUD", sprite, {1, 0}, {-22, 17}, {32, 32});
        icon->preserveAspect = true;
        *slot = &icon->gameObject();
    }
    entry.send_btn->AddComponent<engine::Button>()->targetGraphic = entry.send_btn->GetComponent<engine::Image>();
    entry.send_enable->GetComponent<engine::Image>()->raycastTarget = false;
    // Moved last, because the labels above still read the name and the score.
    entry.person = std::move(person);
    return entry;
}

}  // namespace

void FBScrollPanel::Awake() {
    if (loginButton) loginButton->onClick.Add([this] { OnLoginClick(); });
    if (inviteButton) inviteButton->onClick.Add([this] { OnInviteClick(); });
    if (tutorialLoginButton) tutorialLoginButton->onClick.Add([this] {
        if (loginButton) loginButton->Press();
    });
}

void FBScrollPanel::OnEnable() {
    ClearEntries();
    // Enabling the panel again is what allows another invite; OnInviteClick sets this flag and
    // doesn't clear it.
    requestInProgress = false;
    if (panelText) panelText->SetText(StringExtensions::Localize("LOADING"));
    // Until an answer comes the panel looks as it does with nobody logged in; Show then sets both
    // buttons by the list's online flag.
    if (inviteButton) inviteButton->gameObject().SetActive(false);
    if (loginButton) loginButton->gameObject().SetActive(true);
    _load.Start(FriendsListKind::Scores);
}

void FBScrollPanel::Update() {
    if (_load.Collect(_loaded)) Show(std::move(_loaded));
}

void FBScrollPanel::OnDisable() { _load.Stop(); }

void FBScrollPanel::Show(FriendsList list) {
    ClearEntries();
    std::vector<Friend>& shown = list.online ? list.entries : offlineUsers;
    // The sort is stable, so equal scores keep the order they came in: 50, 80, 50 becomes 80 and
    // then the two 50s, the earlier one first.
    std::stable_sort(shown.begin(), shown.end(), [](const Friend& a, const Friend& b) { return a.score > b.score; });
    for (Friend& person : shown) {
        if (!content) break;
        const std::size_t index = _entries.size();
        _entries.push_back(BuildPlayerEntry(content, index, std::move(person)));
        // The listener holds the index and not a pointer to the entry, because the vector may move
        // its entries as it grows.
        _entries.back().send_btn->GetComponent<engine::Button>()->onClick.Add([this, index] { OnSendClick(index); });
        ShowSendLook(_entries.back());
    }
    if (loginButton) loginButton->gameObject().SetActive(!list.online);
    // The log-in reward means nothing to someone logged in.
    if (list.online && tutorialLoginButton) tutorialLoginButton->gameObject().SetActive(false);
    if (inviteButton) inviteButton->gameObject().SetActive(list.online);
    if (panelText) {
        panelText->gameObject().SetActive(_entries.empty());
        const char* key = list.online ? "Invite your friends and race for the best score!"
                                      : "Friends' scores need an online service. This computer has none.";
        panelText->SetText(StringExtensions::Localize(key));
    }
}

void FBScrollPanel::ShowSendLook(PlayerEntry& entry) {
    const bool canSend = FBMail::CanSendToUser(entry.person.id);
    entry.send_btn->SetActive(canSend);
    entry.send_enable->SetActive(!canSend);
}

void FBScrollPanel::ClearEntries() {
    // An entry only points at its row, so clearing the vector alone would leave the row in the
    // scene.
    for (PlayerEntry& entry : _entries) engine::Destroy(entry.obj);
    _entries.clear();
    if (content) content->sizeDelta.y = 0;
    // With the rows gone the caption is visible again, which lets OnEnable show its loading text;
    // Show hides it once there are rows.
    if (panelText) panelText->gameObject().SetActive(true);
}

// Logging in reaches no social network here: the press is counted, and that is all.
void FBScrollPanel::OnLoginClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    AnalyticsManager::LogEvent(ResultScreen::fb_connect_clicked);
}

void FBScrollPanel::OnInviteClick() {
    if (requestInProgress) return;
    Audio::PlayAction(Audio::Action::OnClick);
    AnalyticsManager::LogEvent(ResultScreen::fb_send_to_all_clicked);
    requestInProgress = true;
}

void FBScrollPanel::OnSendClick(std::size_t index) {
    if (index >= _entries.size()) return;
    PlayerEntry& entry = _entries[index];
    // The ask list writes to the same send records, so this friend may have been sent something
    // since the row was drawn.
    if (!FBMail::CanSendToUser(entry.person.id)) return;
    Audio::PlayAction(Audio::Action::OnMessageSent);
    FBMail::SendedTo(entry.person.id);
    sendedToIDs.push_back(entry.person.id);
    ShowSendLook(entry);
}
