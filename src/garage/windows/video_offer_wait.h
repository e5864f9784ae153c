// What a rewarded video offer with a wait (the fuel video, the free candy) reads from the progress
// and shows on its button: the last watched time, then "mm:ss" until the video may be watched
// again and "VIDEO" from then on.
#pragma once

#include "engine/core/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace video_offer_wait {

// The stored time of the last watched video; an empty text reads as none, and so does a damaged
// one, with a warning from `owner` about its `kind` of video.
std::optional<engine::DateTime> ReadLastWatched(const std::string& stored, engine::DateTime now, std::string_view owner,
                                                std::string_view kind);
// Writes the wait on `caption` when its shown second changed since `shownSeconds` (start it at
// -2 to write at once); true when the video may be watched.
bool ShowWait(std::optional<engine::DateTime> lastTime, engine::DateTime now, int cooldownSeconds, int& shownSeconds,
              engine::Text* caption);

}  // namespace video_offer_wait
