// The dialog window's list of friends to ask for fuel: tick friends, send them the request. A
// friend sent one within the last 30 minutes is skipped.
#pragma once

#include "garage/windows/dialog_window_view.h"
#include "meta/friends/friends_list_panel.h"

class AskFriendsScroll : public FriendsListPanel {
public:
    static constexpr const char* kTemplateName = DialogWindowView::kAskList;

    std::vector<FriendsListEntry>& allUsers() { return entries(); }

    void OnEnable() override;

protected:
    std::string_view emptyKey(bool online) const override;
    std::string entryNote(const Friend& person) const override;
    void OnAction() override;
};
