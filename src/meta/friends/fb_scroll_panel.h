// The friends' best scores beside the race's result window: one row per friend with a fuel gift
// button (or the pause before the next gift), the log-in button while nobody is logged in and
// the invite button once someone is, and a caption when there is nobody to show.
#pragma once

#include "engine/core/component.h"
#include "meta/friends/friends_list_load.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class FBScrollPanel : public engine::Component {
public:
    struct PlayerEntry {
        engine::GameObject* obj = nullptr;
        engine::GameObject* send_btn = nullptr;
        engine::GameObject* send_enable = nullptr;
        Friend person;
    };

    // Filled by the builder.
    engine::RectTransform* content = nullptr;
    engine::Text* panelText = nullptr;
    engine::Button* loginButton = nullptr;
    engine::Button* inviteButton = nullptr;
    engine::Button* tutorialLoginButton = nullptr;

    // Shown while no online service answers; the desktop keeps it empty.
    std::vector<Friend> offlineUsers;
    std::vector<std::string> sendedToIDs;
    bool requestInProgress = false;

    const std::vector<PlayerEntry>& entries() const { return _entries; }
    bool loading() const { return _load.loading(); }

    void OnLoginClick();
    void OnInviteClick();
    void OnSendClick(std::size_t index);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(FriendsList list);
    void ShowSendLook(PlayerEntry& entry);
    void ClearEntries();

    FriendsListLoad _load;
    FriendsList _loaded;
    std::vector<PlayerEntry> _entries;
};
