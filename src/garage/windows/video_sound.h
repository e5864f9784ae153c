// A rewarded video has the speakers to itself: sound and music are paused for it and come back
// when the caller's reward or no-video handler runs. What was already paused (a paused race)
// stays paused afterwards.
#pragma once

#include <functional>

// Pauses what is playing; the returned call resumes exactly that.
std::function<void()> PauseSoundForVideo();
