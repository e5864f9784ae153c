// Frames until a friends panel has taken its answer from the idle thread, as long as a slow
// machine needs.
#pragma once

#include <chrono>

template <typename Panel, typename Frame>
bool LoadedWithin(const Panel& panel, Frame frame, std::chrono::seconds timeout = std::chrono::seconds{20}) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (panel.loading() && std::chrono::steady_clock::now() < deadline) frame();
    return !panel.loading();
}
