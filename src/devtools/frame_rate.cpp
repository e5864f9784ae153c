/*
 * Averages frames over the time that really passed, so 31 frames in 0.51 s read about 60.8.
 */
#include "devtools/frame_rate.h"

void FrameRate::Step(double realSeconds) {
    seconds_ += realSeconds;
    ++frames_;
    if (seconds_ < kWindowSeconds) return;
    shown_ = frames_ / seconds_;
    seconds_ = 0;
    frames_ = 0;
}
