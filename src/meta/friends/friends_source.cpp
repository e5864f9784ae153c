/*
 * Keeps one shared pointer to the source the panels ask, initially the built-in offline one;
 * passing null to Replace restores that one, and a replacement isn't owned.
 */
#include "meta/friends/friends_source.h"

#include "engine/core/singleton.h"

namespace {

struct InstalledSource {
    OfflineFriendsSource offline;
    FriendsSource* current = &offline;
};

InstalledSource& Installed() { return engine::OwnedSingleton<InstalledSource>(); }

}  // namespace

FriendsSource& FriendsSource::Current() { return *Installed().current; }

void FriendsSource::Replace(FriendsSource* source) {
    InstalledSource& installed = Installed();
    installed.current = source ? source : &installed.offline;
}
