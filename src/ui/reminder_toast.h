// The in-game toast of a due reminder, where the desktop has no notification service: a small
// strip along the top of whatever screen is up, kept across scene loads. Reminders queue and each
// stays for a few seconds of real time, so that a paused game shows them too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

class ReminderToast : public engine::Component {
public:
    static constexpr const char* kObjectName = "_reminderToast";
    static constexpr float kShownSeconds = 6.0f;

    // Listens for the services' toasts for the rest of the run.
    static void Plug();
    // Queues a reminder; the strip is made on the first one.
    static void Show(std::string_view title, std::string_view text);
    // The run's toast, or null while none was shown.
    static ReminderToast* instance();

    // The reminder's text on screen; empty while none is.
    std::string_view shownText() const;

    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::string title;
        std::string text;
    };

    static ReminderToast& Create();
    void ShowFront();

    std::deque<Entry> queue_;
    float shownFor_ = 0;
    engine::GameObject* strip_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* text_ = nullptr;
};
