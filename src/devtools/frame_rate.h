// The debug panel's frame-rate read-out: frames per real second, averaged over half a second so
// that the figure can be read.
#pragma once

class FrameRate {
public:
    static constexpr double kWindowSeconds = 0.5;

    // One frame that took `realSeconds`.
    void Step(double realSeconds);
    // 0 until the first half second is over.
    double framesPerSecond() const { return shown_; }

private:
    double seconds_ = 0;
    int frames_ = 0;
    double shown_ = 0;
};
