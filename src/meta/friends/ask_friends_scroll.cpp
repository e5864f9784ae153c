/*
 * Loads the friends into the shared tick list and, on the action button, records a request for the
 * ticked ones whose pause is over.
 */
#include "meta/friends/ask_friends_scroll.h"

#include "audio/audio.h"
#include "engine/ui/button.h"
#include "game/flow/string_extensions.h"
#include "meta/friends/fb_mail.h"

void AskFriendsScroll::OnEnable() {
    ClearEntries();
    Load(FriendsListKind::Friends);
}

std::string_view AskFriendsScroll::emptyKey(bool online) const {
    return online ? "None of your friends plays Dustrun yet."
                  : "No online service on this computer: friends can't be asked for fuel.";
}

std::string AskFriendsScroll::entryNote(const Friend& person) const {
    return FBMail::CanSendToUser(person.id) ? std::string() : StringExtensions::Localize("ASKED");
}

// No service carries the request on the desktop; the pause per friend still holds.
void AskFriendsScroll::OnAction() {
    Audio::PlayAction(Audio::Action::OnClick);
    bool sent = false;
    for (FriendsListEntry& entry : allUsers()) {
        if (!entry.isChecked) continue;
        if (FBMail::CanSendToUser(entry.person.id)) {
            FBMail::SendedTo(entry.person.id);
            sent = true;
        }
        // Friends skipped for their pause are unticked too, so after the press no tick is left to
        // keep the action button on.
        entry.toggle->SetIsOn(false);
    }
    // One sound per press, however many friends were asked, and none when all were skipped.
    if (sent) Audio::PlayAction(Audio::Action::OnMessageSent);
}
