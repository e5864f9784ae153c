/*
 * Lists fuel gift requests, clearing and reloading them each time the panel is enabled. Loading
 * and the entries come from FriendsListPanel, while this class supplies the captions, the tick
 * sound and the action, which queues the accepted senders' ids in FBMail::processingID.
 */
#include "meta/friends/messages_scroll.h"

#include "audio/audio.h"
#include "audio/audio_action.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/flow/string_extensions.h"
#include "meta/friends/fb_mail.h"

#include <string>

void MessagesScroll::Awake() {
    FriendsListPanel::Awake();
    // A close button set beforehand wins; the search for the dialog runs when there is none.
    DialogWindowView* dialog = closeButton ? nullptr : gameObject().GetComponentInParent<DialogWindowView>();
    if (dialog) closeButton = dialog->_pMessageBtnClose;
    snd_click = Audio::GetAction(Audio::Action::OnChooseLetter);
}

void MessagesScroll::OnEnable() {
    ClearEntries();
    Load(FriendsListKind::Requests);
}

void MessagesScroll::OnDisable() {
    FriendsListPanel::OnDisable();
    if (destroyOnDisable) ClearEntries();
}

std::string_view MessagesScroll::emptyKey(bool online) const {
    return online ? "No new messages." : "No online service on this computer: friends' fuel gifts can't arrive.";
}

std::string MessagesScroll::entryNote(const Friend&) const { return StringExtensions::Localize(std::string(FBMail::TitleSend)); }

void MessagesScroll::OnEntryToggled() {
    if (snd_click) snd_click->StopAndPlay();
}

// Accepting takes nothing on the desktop: the gifts only leave the list.
void MessagesScroll::OnAction() {
    Audio::PlayAction(Audio::Action::OnClick);
    for (Friend& sender : TakeTicked()) FBMail::processingID().push_back(std::move(sender.id));
    // This has to follow TakeTicked, which takes the accepted gifts out; unticked ones keep the
    // panel open.
    if (allRequests().empty() && closeButton) closeButton->Press();
}
