// Lets through one press of a button in any 0.2 s of real time, so a double click acts once.
#pragma once

struct PressGuard {
    static constexpr double kInterval = 0.2;
    // Real time of the last press let through; none at first.
    double last = -1;

    bool Accept(double now) {
        if (last >= 0 && now - last < kInterval) return false;
        last = now;
        return true;
    }
};
