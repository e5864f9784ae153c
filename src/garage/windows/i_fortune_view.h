// What the garage asks of the fortune wheel's screen, which lives in a scene of its own above it.
#pragma once

#include <functional>

class IFortuneView {
public:
    virtual ~IFortuneView() = default;
    // Remembers `callbackClose` (run when the screen closes) and shows the screen.
    virtual void Show(std::function<void()> callbackClose) = 0;
};
