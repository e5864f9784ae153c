// An on/off switch on a button of the developer test scenes: each press flips it, shows it as
// "caption: on" or "caption: off" and raises onChanged with the new state.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

class EventButtonExample : public engine::Component {
public:
    engine::Event<bool> onChanged;

    bool on() const { return on_; }
    // Binds the button's label and shows the state; the button's presses flip it.
    void Init(std::string_view caption, bool on);
    void Flip();

private:
    void Show();

    bool on_ = false;
    std::string onText_;
    std::string offText_;
    engine::Text* label_ = nullptr;
};
