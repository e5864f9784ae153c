// A comic scene loaded on a headless engine, and what each of its panels did frame by frame.
#pragma once

#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/comics/comic_reader.h"

#include <functional>
#include <vector>

// The frame each panel first showed and the frame it became opaque; -1 while it has not.
struct PanelTimes {
    std::vector<int> start, opaque;
    // A caption that did not follow its panel's opacity on some frame.
    bool captionsFollowed = true;
};

class ComicFixture {
protected:
    // Steps frames until `done` holds or `limit` frames have run; tells whether it held.
    static bool RunUntil(const std::function<void()>& frame, const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // Steps one frame at a time until the end button shows, noting each panel's start and end.
    static PanelTimes Watch(const ComicReader& comic, const engine::Button& end, const std::function<void()>& frame,
                            const std::function<void(int)>& each = {}) {
        const std::size_t n = comic._images.size();
        PanelTimes times{std::vector<int>(n, -1), std::vector<int>(n, -1)};
        int at = 0;
        RunUntil(
            [&] {
                frame();
                ++at;
                for (std::size_t i = 0; i < n; ++i) {
                    const float a = comic._images[i]->color().a;
                    if (a > 0 && times.start[i] < 0) times.start[i] = at;
                    if (a >= 1 && times.opaque[i] < 0) times.opaque[i] = at;
                    if (comic.Texts[i]->color().a != a) times.captionsFollowed = false;
                }
                if (each) each(at);
            },
            [&] { return end.gameObject().activeSelf(); });
        return times;
    }
};
