/*
 * Turns a loaded list of friends into rows with ticks and keeps the action button in step with
 * them. Load starts the idle thread, Update collects the answer and builds the rows, and from then
 * on each toggle's listener copies its state into isChecked, which the other methods read. A
 * subclass supplies the texts and the action.
 */
#include "meta/friends/friends_list_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "meta/friends/friends_widgets.h"

#include <algorithm>

void FriendsListPanel::Awake() {
    if (checkAllButton) checkAllButton->onClick.Add([this] { CheckAll(); });
    if (actionButton) actionButton->onClick.Add([this] { OnAction(); });
}

void FriendsListPanel::Load(FriendsListKind kind) {
    _load.Start(kind);
    // Follows the start of the load, so that loading() is already true and an empty list reads as
    // loading.
    ShowCaption();
}

void FriendsListPanel::Update() {
    if (_load.Collect(_loaded)) {
        _online = _loaded.online;
        BuildEntries();
    }
    const bool anyTicked = std::any_of(_entries.begin(), _entries.end(), [](const FriendsListEntry& e) { return e.isChecked; });
    if (actionButton && actionButton->interactable() != anyTicked) actionButton->SetInteractable(anyTicked);
}

// Closing while the service still answers: the answer is dropped with the thread.
void FriendsListPanel::OnDisable() {
    _load.Stop();
}

void FriendsListPanel::BuildEntries() {
    ClearEntries();
    for (Friend& person : _loaded.entries) {
        if (!content) break;
        engine::GameObject* row = friends_widgets::Row(content, _entries.size());
        FriendsListEntry entry;
        entry.obj = row;
        entry.toggle = friends_widgets::TickRow(row, person.name, entryNote(person));
        entry.person = std::move(person);
        engine::Toggle* toggle = entry.toggle;
        // The entry is looked up by its toggle, because TakeTicked shifts the indexes and the
        // vector may move its entries.
        toggle->onValueChanged.Add([this, toggle](bool on) {
            for (FriendsListEntry& e : _entries)
                if (e.toggle == toggle) e.isChecked = on;
            OnEntryToggled();
        });
        _entries.push_back(std::move(entry));
    }
    // The friends were moved into the rows, so only emptied ones are left here.
    _loaded.entries.clear();
    ShowCaption();
}

void FriendsListPanel::ShowCaption() {
    if (!emptyCaption) return;
    const bool empty = _entries.empty();
    emptyCaption->gameObject().SetActive(empty);
    if (!empty) return;
    const std::string key = _load.loading() ? std::string("LOADING") : std::string(emptyKey(_online));
    emptyCaption->SetText(StringExtensions::Localize(key));
}

void FriendsListPanel::ClearEntries() {
    for (FriendsListEntry& entry : _entries) engine::Destroy(entry.obj);
    _entries.clear();
    if (content) content->sizeDelta.y = 0;
    ShowCaption();
}

std::vector<Friend> FriendsListPanel::TakeTicked() {
    std::vector<Friend> taken;
    std::erase_if(_entries, [&taken](FriendsListEntry& entry) {
        if (!entry.isChecked) return false;
        engine::Destroy(entry.obj);
        taken.push_back(std::move(entry.person));
        return true;
    });
    // The rows that stay are placed by their new indexes: with the middle one of three taken, the
    // row at 2 goes to 1 in a list of two.
    for (std::size_t i = 0; i < _entries.size(); ++i) friends_widgets::PlaceRow(_entries[i].obj, i, _entries.size());
    // With no row left the loop above does nothing, so the height has to be reset here.
    if (_entries.empty() && content) content->sizeDelta.y = 0;
    ShowCaption();
    return taken;
}

void FriendsListPanel::CheckAll() {
    // Decided once before any tick changes. With on, off, on only the second entry is pressed and
    // all end up on; the next call finds none unticked and presses all three off.
    const bool someUnticked = std::any_of(_entries.begin(), _entries.end(), [](const FriendsListEntry& e) { return !e.isChecked; });
    for (FriendsListEntry& entry : _entries)
        if (someUnticked ? !entry.isChecked : true) OnEntryPressed(static_cast<std::size_t>(&entry - _entries.data()));
}

void FriendsListPanel::OnEntryPressed(std::size_t index) {
    if (index >= _entries.size()) return;
    FriendsListEntry& entry = _entries[index];
    if (entry.toggle) {
        // Only the toggle is set, as its listener writes isChecked; flipping the field here as
        // well would do the work twice.
        entry.toggle->SetIsOn(!entry.toggle->isOn());
    } else {
        entry.isChecked = !entry.isChecked;
    }
}
