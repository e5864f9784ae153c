// The short message window ("Not enough fuel!"): messages queue up and each is shown in turn for
// its own time, then hidden. It comes with the screen it is shown on and goes with it.
#pragma once

#include "engine/core/component.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

class PopUpWindow : public engine::Component {
public:
    static constexpr const char* kObjectName = "_popUpWindow";

    struct Entry {
        int id = 0;
        std::string text;
        float DuringTime = 0;  // seconds of game time
    };

    // Queues `text` for `seconds` of game time behind the messages already waiting; returns its id.
    static int Show(std::string_view text, float seconds);
    // The screen's window, or null while nothing was shown on it.
    static PopUpWindow* instance();

    // The message on screen; empty while none is.
    std::string_view shownText() const;
    bool HasWindow(int id) const;

    void Update() override;
    void OnDestroy() override;

private:
    static PopUpWindow& Create();
    void ShowFront();

    // The front entry is the one shown.
    std::deque<Entry> queue_;
    float shownFor_ = 0;
    engine::GameObject* panel_ = nullptr;
    engine::Text* text_ = nullptr;
    int lastId_ = 0;
};
