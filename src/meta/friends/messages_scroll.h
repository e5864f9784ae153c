// The dialog window's list of friends' fuel gifts: tick gifts, accept them. When none remain the
// messages panel closes as its close button would, which refreshes the garage's mail marker.
#pragma once

#include "garage/windows/dialog_window_view.h"
#include "meta/friends/friends_list_panel.h"

#include <memory>

class AudioAction;

namespace engine {
class Button;
}

class MessagesScroll : public FriendsListPanel {
public:
    static constexpr const char* kTemplateName = DialogWindowView::kMessagesList;

    // The panel's own close button, pressed once the last gift is accepted; the dialog window's
    // unless set.
    engine::Button* closeButton = nullptr;
    bool destroyOnDisable = true;

    std::vector<FriendsListEntry>& allRequests() { return entries(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::string_view emptyKey(bool online) const override;
    std::string entryNote(const Friend& person) const override;
    void OnAction() override;
    void OnEntryToggled() override;

private:
    std::shared_ptr<AudioAction> snd_click;
};
