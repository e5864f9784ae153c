/*
 * Turns a stored stamp into a video button's caption and readiness. ReadLastWatched gives the
 * time, which the caller keeps and passes to ShowWait on each refresh.
 */
#include "garage/windows/video_offer_wait.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/video_stamp.h"

namespace video_offer_wait {

std::optional<engine::DateTime> ReadLastWatched(const std::string& stored, engine::DateTime now, std::string_view owner,
                                                std::string_view kind) {
    if (stored.empty()) return std::nullopt;
    std::optional<engine::DateTime> watched = video_stamp::Parse(stored, now);
    if (!watched)
        engine::Log::Warning("{}: the last {} video's time \"{}\" cannot be read; the video is offered", owner, kind,
                             engine::LogClip(stored));
    return watched;
}

bool ShowWait(std::optional<engine::DateTime> lastTime, engine::DateTime now, int cooldownSeconds, int& shownSeconds,
              engine::Text* caption) {
    const std::optional<int> left = lastTime ? video_stamp::SecondsLeft(*lastTime, now, cooldownSeconds) : std::nullopt;
    // A running wait is 0 or more, so -1 can stand for none. With 590 seconds left the caption
    // reads "09:50"; under one second it reads "00:00" and the video is still closed.
    const int seconds = left.value_or(-1);
    if (seconds != shownSeconds) {
        shownSeconds = seconds;
        if (caption) caption->SetText(left ? video_stamp::Countdown(*left) : StringExtensions::Localize("VIDEO"));
    }
    return !left;
}

}  // namespace video_offer_wait
