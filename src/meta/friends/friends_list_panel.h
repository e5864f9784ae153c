// What the two tick lists of the dialog window share (friends to ask for fuel, gift messages to
// accept): entries loaded on an idle thread and built on the main one, a tick per entry, check
// all, the action button pressable only while something is ticked, and a caption when the list
// came back empty.
#pragma once

#include "engine/core/component.h"
#include "meta/friends/friends_source.h"
#include "meta/friends/friends_list_load.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

struct FriendsListEntry {
    engine::GameObject* obj = nullptr;
    engine::Toggle* toggle = nullptr;
    Friend person;
    bool isChecked = false;
};

class FriendsListPanel : public engine::Component {
public:
    // Filled by the builder.
    engine::RectTransform* content = nullptr;
    engine::Button* checkAllButton = nullptr;
    engine::Button* actionButton = nullptr;
    engine::Text* emptyCaption = nullptr;

    // Some entries unticked: tick those; all ticked: untick all.
    void CheckAll();
    // Flips the entry's tick and keeps the new state in the entry.
    void OnEntryPressed(std::size_t index);
    bool loading() const { return _load.loading(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    // Starts loading the list of `kind` on the idle thread; the entries come in a later frame.
    void Load(FriendsListKind kind);
    void ClearEntries();
    // Takes the ticked entries out of the list (their rows go) and closes the gaps.
    std::vector<Friend> TakeTicked();
    std::vector<FriendsListEntry>& entries() { return _entries; }
    // The caption shown when the list is empty, offline or online.
    virtual std::string_view emptyKey(bool online) const = 0;
    // The text at an entry's right.
    virtual std::string entryNote(const Friend& person) const = 0;
    virtual void OnAction() = 0;
    // After an entry's tick changed.
    virtual void OnEntryToggled() {}

private:
    void BuildEntries();
    void ShowCaption();

    FriendsListLoad _load;
    FriendsList _loaded;
    bool _online = false;
    std::vector<FriendsListEntry> _entries;
};
