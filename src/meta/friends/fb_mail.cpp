/*
 * Keeps the mail's state in one object and serves it through static methods. Slow work runs on
 * idle threads, and a finished request load enters the list only when Requests or RequestsLoading
 * is called. The send records are shared by the panels that send, so a gift from one starts the
 * pause in the others.
 */
#include "meta/friends/fb_mail.h"

#include "engine/core/engine.h"
#include "engine/core/singleton.h"
#include "engine/localization/localization.h"
#include "meta/friends/friends_source.h"
#include "meta/friends/friends_list_load.h"
#include "meta/friends/idle_thread.h"
#include "progress/progress.h"
#include "services/local_notifications.h"

#include <algorithm>
#include <string>

namespace {

struct MailState {
    // The source is made first, so that it outlives the threads that use it.
    FriendsSource* source = &FriendsSource::Current();
    bool setUp = false;
    std::vector<std::string> processingID;
    std::vector<FBMail::SendRecord> lastSendedIds;
    std::vector<std::string> requests;
    IdleThread cleanUp;
    FriendsListLoad requestLoad;
};

MailState& State() { return engine::OwnedSingleton<MailState>(); }

engine::DateTime Now() { return engine::Engine::Get().clock().Now(); }

// Init and LoadRequests both come through here; the first to run schedules the reminder, and later
// calls don't push its two hours back.
void SetUpOnce(MailState& state) {
    if (state.setUp) return;
    state.setUp = true;
    FBMail::AddNotification();
}

// Takes a finished load into the main thread's list.
void CollectRequests(MailState& state) {
    FriendsList loaded;
    // Until a new list has come, the requests of the previous load stay readable.
    if (!state.requestLoad.Collect(loaded)) return;
    state.requests.clear();
    for (Friend& sender : loaded.entries) state.requests.push_back(std::move(sender.id));
}

}  // namespace

void FBMail::Init() {
    MailState& state = State();
    SetUpOnce(state);
    FriendsSource* source = &FriendsSource::Current();
    state.cleanUp.Start([source](std::stop_token stop) { source->CleanUpRequests(stop); });
}

void FBMail::LoadRequests() {
    MailState& state = State();
    SetUpOnce(state);
    // A finished load counts as loading until it is collected, so it too holds back a new start.
    if (!state.requestLoad.loading()) state.requestLoad.Start(FriendsListKind::Requests);
}

const std::vector<std::string>& FBMail::Requests() {
    MailState& state = State();
    CollectRequests(state);
    return state.requests;
}

bool FBMail::RequestsLoading() {
    MailState& state = State();
    CollectRequests(state);
    return state.requestLoad.loading();
}

bool FBMail::CanSendToUser(std::string_view id) {
    const std::vector<SendRecord>& sent = State().lastSendedIds;
    auto it = std::find_if(sent.begin(), sent.end(), [id](const SendRecord& r) { return r.id == id; });
    // The pause ends at exactly 30 minutes: after a send at 12:00:00 the friend is refused at
    // 12:29:59 and allowed at 12:30:00.
    return it == sent.end() || Now() - it->date >= kSendPause;
}

void FBMail::SendedTo(std::string_view id) {
    std::vector<SendRecord>& sent = State().lastSendedIds;
    auto it = std::find_if(sent.begin(), sent.end(), [id](const SendRecord& r) { return r.id == id; });
    // Each friend has one record, so a repeated send moves its date instead of adding a second one
    // that the search would never reach.
    if (it == sent.end()) {
        sent.push_back({std::string(id), Now()});
    } else {
        it->date = Now();
    }
}

void FBMail::AddNotification() {
    // Comes before the new id is filed, because the old reminder can be cleared only by the id
    // stored under the same name.
    RemoveNotification();
    const int id = LocalNotifications::ScheduleLocalNotification(
        kReminderId, "Dustrun", engine::Engine::Get().localization().Get(kReminderKey),
        static_cast<int>(kReminderDelay.count()), true, false);
    Progress::notifications().Add(id, std::string(fbMailNotification));
}

void FBMail::RemoveNotification() {
    Progress::Notifications& filed = Progress::notifications();
    // The id is looked up before the entry is removed, since the entry is what holds it.
    LocalNotifications::Clear(filed.GetNotificationId(fbMailNotification));
    filed.Remove(fbMailNotification);
}

std::vector<std::string>& FBMail::processingID() { return State().processingID; }

std::vector<FBMail::SendRecord>& FBMail::lastSendedIds() { return State().lastSendedIds; }
