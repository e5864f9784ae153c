#include "music_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

namespace {

struct Event {
    std::size_t frame;
    bool on;
    int channel, key, velocity;
};

}  // namespace

std::vector<float> RenderScore(const Score& score, const std::filesystem::path& soundfont, std::string& error) {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kMusicRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::vector<float> out;
    if (fluid_synth_sfload(synth, soundfont.string().c_str(), 1) == FLUID_FAILED) {
        error = "cannot load soundfont " + soundfont.string();
    } else {
        for (const ScoreChannel& c : score.channels) {
            if (c.channel != 9) fluid_synth_program_change(synth, c.channel, c.program);
            fluid_synth_cc(synth, c.channel, 7, c.volume);
            fluid_synth_cc(synth, c.channel, 10, c.pan);
        }
        const double secondsPerBeat = 60.0 / score.tempo;
        const auto loopFrames = static_cast<std::size_t>(std::lround(score.loopSeconds() * kMusicRate));
        const auto tailFrames = static_cast<std::size_t>(score.tail * kMusicRate);
        std::vector<Event> events;
        for (const ScoreNote& n : score.notes) {
            const auto on = static_cast<std::size_t>(n.start * secondsPerBeat * kMusicRate);
            if (on >= loopFrames) continue;
            const auto off = static_cast<std::size_t>((n.start + n.length) * secondsPerBeat * kMusicRate);
            events.push_back({on, true, n.channel, n.key, n.velocity});
            events.push_back({std::min(off, loopFrames + tailFrames - 1), false, n.channel, n.key, 0});
        }
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
        });
        const std::size_t total = loopFrames + tailFrames;
        std::vector<float> left(total), right(total);
        std::size_t at = 0, next = 0;
        while (at < total) {
            while (next < events.size() && events[next].frame <= at) {
                const Event& e = events[next++];
                if (e.on) fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
                else fluid_synth_noteoff(synth, e.channel, e.key);
            }
            std::size_t until = next < events.size() ? std::min(events[next].frame, total) : total;
            until = std::min(until, at + 4096);
            if (until <= at) until = at + 1;
            fluid_synth_write_float(synth, static_cast<int>(until - at), left.data() + at, 0, 1, right.data() + at, 0, 1);
            at = until;
        }
        // What rings on past the end of the loop sounds over its start when it repeats.
        for (std::size_t i = 0; i < tailFrames; ++i) {
            left[i] += left[loopFrames + i];
            right[i] += right[loopFrames + i];
        }
        float peak = 0;
        for (std::size_t i = 0; i < loopFrames; ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
        const float scale = peak > 0 ? 0.85f / peak : 1.0f;
        out.resize(loopFrames * 2);
        for (std::size_t i = 0; i < loopFrames; ++i) {
            out[2 * i] = left[i] * scale;
            out[2 * i + 1] = right[i] * scale;
        }
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}
