/*
 * Init composes both captions once and hooks the button's click to Flip, which redraws the label
 * before it raises onChanged, so listeners find on() already at the new state.
 */
#include "devtools/event_button_example.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"

void EventButtonExample::Init(std::string_view caption, bool on) {
    on_ = on;
    const std::string base = std::string(caption) + ": ";
    onText_ = base + StringExtensions::Localize("SWITCH_ON");
    offText_ = base + StringExtensions::Localize("SWITCH_OFF");
    label_ = gameObject().GetComponentInChildren<engine::Text>();
    // Without a button on the object nothing is hooked up, but Flip can still be called directly.
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Add([this] { Flip(); });
    Show();
}

void EventButtonExample::Flip() {
    on_ = !on_;
    Show();
    onChanged.Raise(on_);
}

void EventButtonExample::Show() {
    if (label_) label_->SetText(on_ ? onText_ : offText_);
}
