// The wheel's free candy: a rewarded video that pays one candy, offered again 240 seconds after
// the last one watched. Its button counts the wait down as "mm:ss" and reads "VIDEO" once the
// offer is back; the time is kept in the progress, so leaving the wheel does not reset it.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "garage/windows/press_guard.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
class Text;
}  // namespace engine

class FreeCandy : public engine::Component {
public:
    static constexpr const char* kPlacement = "FreeCandy";
    static constexpr int kCooldownSeconds = 240;

    // Filled by the scene's builder.
    engine::Button* videoButton = nullptr;
    engine::Text* caption = nullptr;
    // Run after a candy was paid, so the screen can show the new count.
    std::function<void()> onCandyReceived;

    bool ready() const { return ready_; }
    void OnVideoClick();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ReadLastVideo();
    void UpdateButton();

    std::optional<engine::DateTime> lastTime_;
    int shownSeconds_ = -2;
    bool ready_ = false;
    PressGuard press_;
};
