/*
 * Shows the key and pad bindings and lets the player change them one slot at a time. A click on a
 * slot starts listening, which suspends focus navigation; Update then watches the input until
 * something is bound, refused or given up. Each of these ends in Take, which restores navigation,
 * sets the message and redraws the labels. The widget pointers must be filled in before Wire is
 * called.
 */
#include "settings/controls_panel.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/flow/control_names.h"
#include "game/flow/desktop_config.h"
#include "game/flow/string_extensions.h"

#include <string>

namespace {

using engine::Key;
using engine::PadButton;

std::string WithName(std::string_view key, const std::string& name) {
    // The star is looked for after translation, so each language can place the name where its
    // grammar needs it. A text without a star comes back unchanged.
    std::string text = StringExtensions::Localize(key);
    if (const auto star = text.find('*'); star != std::string::npos) text.replace(star, 1, name);
    return text;
}

engine::FocusNavigator& Focus() { return engine::EventSystem::Ensure().focus(); }

}  // namespace

void ControlsPanel::Wire() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t s = 0; s < kSlots; ++s)
            rows[i].slots[s]->onClick.Add([this, i, s] { Listen(static_cast<ControlAction>(i), s); });
    defaultsBtn->onClick.Add([this] {
        DesktopConfig::instance().SetBindings(ControlBindings::Defaults());
        message->SetText("");
        Relabel();
    });
    closeBtn->onClick.Add([this] { Show(false); });
}

bool ControlsPanel::shown() const { return gameObject().activeSelf(); }

void ControlsPanel::Show(bool show) {
    // Comes first so that focus navigation is given back both when the panel hides and when it
    // opens again.
    StopListening();
    if (message) message->SetText("");
    gameObject().SetActive(show);
    if (show) Relabel();
}

void ControlsPanel::Relabel() {
    const ControlBindings& bindings = DesktopConfig::instance().bindings();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto action = static_cast<ControlAction>(i);
        const ActionBinding& b = bindings.Of(action);
        rows[i].caption->SetText(ActionCaption(action));
        for (std::size_t s = 0; s < 2; ++s)
            rows[i].labels[s]->SetText(b.keys[s] == Key::None ? std::string("\u2014") : KeyCaption(b.keys[s]));
        rows[i].labels[2]->SetText(b.pad == PadButton::None ? std::string("\u2014") : PadCaption(b.pad));
    }
}

void ControlsPanel::Listen(ControlAction action, std::size_t slot) {
    listening_ = true;
    action_ = action;
    slot_ = slot;
    // The next key is the player's to bind, arrows and Return too.
    Focus().suspended = true;
    rows[static_cast<std::size_t>(action)].labels[slot]->SetText("\u2026");
    message->SetText(WithName(slot < 2 ? "PRESS A KEY FOR *" : "PRESS A PAD BUTTON FOR *", ActionCaption(action)));
}

void ControlsPanel::StopListening() {
    // Without this guard, a call while nothing is awaited would clear a suspension that this panel
    // had not set.
    if (!listening_) return;
    listening_ = false;
    Focus().suspended = false;
}

void ControlsPanel::Take(BindOutcome outcome) {
    StopListening();
    switch (outcome.kind) {
        case BindOutcome::Kind::Bound: message->SetText(""); break;
        case BindOutcome::Kind::Taken: message->SetText(WithName("ALREADY USED FOR *", ActionCaption(outcome.holder))); break;
        case BindOutcome::Kind::Reserved: message->SetText(StringExtensions::Localize("KEPT BY THE GAME")); break;
        case BindOutcome::Kind::LastBackKey: message->SetText(StringExtensions::Localize("BACK NEEDS A KEY")); break;
    }
    // Replaces the ellipsis that Listen left on the slot, also when the binding was refused or
    // given up.
    Relabel();
}

void ControlsPanel::Update() {
    if (!listening_) return;
    engine::Input& input = engine::Engine::Get().input();
    // A working copy: the attempt is made on it, and commit stores it only when the outcome says
    // it was bound.
    ControlBindings bindings = DesktopConfig::instance().bindings();
    auto commit = [&](BindOutcome outcome) {
        if (outcome.bound()) DesktopConfig::instance().SetBindings(bindings);
        Take(outcome);
    };
    if (slot_ < 2) {
        if (input.GetKeyDown(Key::Escape)) {
            input.Use(Key::Escape);
            // A default outcome stores nothing; Take just ends the wait.
            Take({});
            return;
        }
        // One key is taken per wait. If several go down in the same frame, the one with the lowest
        // enum value wins.
        for (std::size_t k = 1; k < static_cast<std::size_t>(Key::Count); ++k) {
            const auto key = static_cast<Key>(k);
            if (!input.GetKeyDown(key)) continue;
            input.Use(key);
            // Backspace and Delete stand for an empty slot here, so neither can itself be bound
            // through this panel.
            const bool clear = key == Key::Backspace || key == Key::Delete;
            commit(bindings.BindKey(action_, slot_, clear ? Key::None : key));
            return;
        }
        return;
    }
    // A pad slot can be left from either device, so Back on the pad gives up the wait and is not
    // bound.
    if (input.GetKeyDown(Key::Escape) || input.GetPadButtonDown(PadButton::Back)) {
        input.Use(Key::Escape);
        input.Use(PadButton::Back);
        Take({});
        return;
    }
    if (input.GetKeyDown(Key::Backspace) || input.GetKeyDown(Key::Delete)) {
        commit(bindings.BindPad(action_, PadButton::None));
        return;
    }
    for (std::size_t b = 1; b < static_cast<std::size_t>(PadButton::Count); ++b) {
        const auto pad = static_cast<PadButton>(b);
        if (!input.GetPadButtonDown(pad)) continue;
        input.Use(pad);
        commit(bindings.BindPad(action_, pad));
        return;
    }
}

// Covers a panel that is disabled by something other than Show while a slot is waiting; navigation
// would otherwise stay suspended.
void ControlsPanel::OnDisable() { StopListening(); }
