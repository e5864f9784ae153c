// A race frame's drawing set against the bare SDL calls it comes down to. The bot races in a
// 1280x720 window; at a few moments the world is held still and its frame is drawn in pairs: the
// game's way (every renderer emits into the draw list, the backend turns it into SDL calls) and a
// bare loop that replays the very SDL calls the backend made, on the same textures. Each pair is
// waited out on the renderer, and the ratio is the median over the pairs.
//   xvfb-run -a -s "-screen 0 1280x720x24" draw_floor [--moments N] [--pairs N]
// SDL_RENDER_DRIVER picks the renderer (software, opengl). Prints "name value" lines.
#include "malloc_counter.h"

#include "bot_race.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/preferences.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "game/flow/run_options.h"
#include "game/game_scenes.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// One drawing call the backend made, with copies of what it pointed at.
struct Geometry {
    // Borrowed, not copied: a recorded call can be replayed only while its texture still exists.
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    // Empty means the call came without indices. Replay then passes null, and SDL takes the
    // vertices three by three.
    std::vector<int> indices;
};
struct Copy {
    SDL_Texture* texture;
    // A null source means the whole texture to SDL. The flag keeps that apart from a real
    // rectangle, since source is just zeroed then.
    bool hasSource;
    SDL_Rect source, target;
    double degrees;
    SDL_RendererFlip flip;
    // Set when the call came through SDL_RenderCopyEx, so that the replay goes through the same
    // entry point even at 0 degrees.
    bool ex;
};
struct Clip {
    bool enabled;
    SDL_Rect rect;
};
struct Blend {
    SDL_BlendMode mode;
};
struct DrawColor {
    Uint8 r, g, b, a;
};
struct Fills {
    std::vector<SDL_Rect> rects;
};
using Call = std::variant<Geometry, Copy, Clip, Blend, DrawColor, Fills>;

// On just for one untimed BuildFrame and Draw per moment. While it is off the wrappers below
// merely forward, so the timed pairs add nothing to the recording.
bool g_recording = false;
// The calls of the latest recorded moment, in the order they were made. main clears it before each
// recording, so Profile, run after the loop, sees the last moment.
std::vector<Call> g_calls;

// RTLD_NEXT looks past this program to the next library that defines the name, which is SDL.
// Calling the name directly would land in the wrapper below and recurse. The address is copied
// byte by byte because dlsym returns an object pointer and F is a function pointer; the assertion
// makes sure both have the same size.
template <typename F>
F Real(const char* name) {
    static_assert(sizeof(F) == sizeof(void*));
    F f = nullptr;
    void* symbol = dlsym(RTLD_NEXT, name);
    std::memcpy(&f, &symbol, sizeof f);
    return f;
}

// SDL's own entry points behind the ones below, found once before the first call.
struct RealSdl {
    decltype(&SDL_RenderGeometry) geometry = Real<decltype(&SDL_RenderGeometry)>("SDL_RenderGeometry");
    decltype(&SDL_RenderCopy) copy = Real<decltype(&SDL_RenderCopy)>("SDL_RenderCopy");
    decltype(&SDL_RenderCopyEx) copyEx = Real<decltype(&SDL_RenderCopyEx)>("SDL_RenderCopyEx");
    decltype(&SDL_RenderSetClipRect) clip = Real<decltype(&SDL_RenderSetClipRect)>("SDL_RenderSetClipRect");
    decltype(&SDL_SetRenderDrawBlendMode) blend = Real<decltype(&SDL_SetRenderDrawBlendMode)>("SDL_SetRenderDrawBlendMode");
    decltype(&SDL_SetRenderDrawColor) drawColor = Real<decltype(&SDL_SetRenderDrawColor)>("SDL_SetRenderDrawColor");
    decltype(&SDL_RenderFillRects) fills = Real<decltype(&SDL_RenderFillRects)>("SDL_RenderFillRects");
};

// A static inside the function is filled on first use, so a wrapper finds the pointers ready
// however early it is called.
const RealSdl& Sdl() {
    static const RealSdl real;
    return real;
}

// Goes through Sdl() and not the public SDL names, which would run the wrappers: the bare loop
// would then pay for their recording check. The order of the calls must be kept, because clip,
// blend mode and draw colour are renderer state that later calls depend on.
void Replay(SDL_Renderer* renderer, std::span<const Call> calls) {
    for (const Call& call : calls) {
        if (const auto* g = std::get_if<Geometry>(&call)) {
            Sdl().geometry(renderer, g->texture, g->vertices.data(), static_cast<int>(g->vertices.size()),
                           g->indices.empty() ? nullptr : g->indices.data(), static_cast<int>(g->indices.size()));
        } else if (const auto* c = std::get_if<Copy>(&call)) {
            const SDL_Rect* source = c->hasSource ? &c->source : nullptr;
            // The null centre turns the copy about the middle of its target. It matches the
            // recording, which takes in only calls without a centre of their own.
            if (c->ex) Sdl().copyEx(renderer, c->texture, source, &c->target, c->degrees, nullptr, c->flip);
            else Sdl().copy(renderer, c->texture, source, &c->target);
        } else if (const auto* k = std::get_if<Clip>(&call)) {
            // A null rectangle switches clipping off.
            Sdl().clip(renderer, k->enabled ? &k->rect : nullptr);
        } else if (const auto* d = std::get_if<DrawColor>(&call)) {
            Sdl().drawColor(renderer, d->r, d->g, d->b, d->a);
        } else if (const auto* f = std::get_if<Fills>(&call)) {
            Sdl().fills(renderer, f->rects.data(), static_cast<int>(f->rects.size()));
        } else {
            // Blend is the one alternative left. A new type added to Call without its own branch
            // would end up here, and std::get would throw.
            Sdl().blend(renderer, std::get<Blend>(call).mode);
        }
    }
}

// Filled in by the SDL_RenderGeometry wrapper while recording, so it is null until a recorded
// frame has drawn geometry. main uses it only after the first recording.
SDL_Renderer* g_renderer = nullptr;

// What each kind of call costs once carried out: how many, triangles, heap blocks, milliseconds.
struct KindCost {
    long calls = 0, triangles = 0, mallocs = 0;
    double ms = 0;
};

// Declared ahead because Profile needs it; the definition is in the second unnamed namespace,
// which is the same one within this source file.
void Finish(SDL_Renderer* renderer);

// Replays the recording one call at a time and waits after each, so the cost falls on the call
// that caused it and not on a later flush. Each time therefore contains one wait, and the sum can
// exceed what the whole replay takes in one go.
std::map<std::string, KindCost> Profile(SDL_Renderer* renderer) {
    std::map<std::string, KindCost> kinds;
    // Waiting on the renderer asks for blocks of its own: counted once, taken off each call.
    const long w0 = g_mallocs.load();
    Finish(renderer);
    const long waitMallocs = g_mallocs.load() - w0;
    // Follows the blend mode through the recording, because untextured geometry is drawn with the
    // renderer's mode. Until the first recorded change such geometry is counted as blended.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    for (const Call& call : g_calls) {
        std::string kind;
        long triangles = 0;
        if (const auto* g = std::get_if<Geometry>(&call)) {
            kind = g->texture ? "geometry_textured" : blend == SDL_BLENDMODE_NONE ? "geometry_flat_opaque" : "geometry_flat_blended";
            // Three indices make a triangle, or three vertices when there are no indices: a quad
            // of 4 vertices and 6 indices counts as 2.
            triangles = static_cast<long>((g->indices.empty() ? g->vertices.size() : g->indices.size()) / 3);
        } else if (const auto* c = std::get_if<Copy>(&call)) {
            kind = c->ex ? "copy_turned" : "copy";
        } else if (const auto* f = std::get_if<Fills>(&call)) {
            kind = "fill_rects";
            // For fills this field holds rectangles, hence the printed name triangles_or_rects.
            triangles = static_cast<long>(f->rects.size());
        } else if (const auto* b = std::get_if<Blend>(&call)) {
            blend = b->mode;
        }
        const long m0 = g_mallocs.load();
        const auto t0 = std::chrono::steady_clock::now();
        Replay(renderer, {&call, 1});
        Finish(renderer);
        // Clip, blend and colour calls get no row of their own, but they have been replayed above
        // all the same, as the drawing calls after them need that state.
        if (kind.empty()) continue;
        KindCost& k = kinds[kind];
        k.ms += 1e3 * std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        k.mallocs += g_mallocs.load() - m0 - waitMallocs;
        ++k.calls;
        k.triangles += triangles;
    }
    return kinds;
}

}  // namespace

// The backend's drawing calls, caught on their way to SDL while recording.
extern "C" {
// Has the name and C linkage of SDL's function, so with SDL as a shared library the dynamic linker
// binds the backend's call to this definition. The arrays are copied because the caller need keep
// them only until the call returns.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int numVertices,
                       const int* indices, int numIndices) {
    if (g_recording) {
        g_renderer = renderer;
        g_calls.emplace_back(Geometry{texture, std::vector<SDL_Vertex>(vertices, vertices + numVertices),
                                      indices ? std::vector<int>(indices, indices + numIndices) : std::vector<int>{}});
    }
    return Sdl().geometry(renderer, texture, vertices, numVertices, indices, numIndices);
}
int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target) {
    // Copy stores its target by value and has no way to say "the whole output", so a call with a
    // null target is forwarded without being recorded.
    if (g_recording && target)
        g_calls.emplace_back(Copy{texture, source != nullptr, source ? *source : SDL_Rect{}, *target, 0, SDL_FLIP_NONE, false});
    return Sdl().copy(renderer, texture, source, target);
}
int SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target,
                     double degrees, const SDL_Point* centre, SDL_RendererFlip flip) {
    // Recorded only with a target and without a centre, since Copy has no field for a centre and
    // Replay passes null.
    if (g_recording && target && !centre)
        g_calls.emplace_back(Copy{texture, source != nullptr, source ? *source : SDL_Rect{}, *target, degrees, flip, true});
    return Sdl().copyEx(renderer, texture, source, target, degrees, centre, flip);
}
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    if (g_recording) g_calls.emplace_back(Clip{rect != nullptr, rect ? *rect : SDL_Rect{}});
    return Sdl().clip(renderer, rect);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
    if (g_recording) g_calls.emplace_back(Blend{mode});
    return Sdl().blend(renderer, mode);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (g_recording) g_calls.emplace_back(DrawColor{r, g, b, a});
    return Sdl().drawColor(renderer, r, g, b, a);
}
int SDL_RenderFillRects(SDL_Renderer* renderer, const SDL_Rect* rects, int count) {
    if (g_recording) g_calls.emplace_back(Fills{std::vector<SDL_Rect>(rects, rects + count)});
    return Sdl().fills(renderer, rects, count);
}
}

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the renderer has carried out everything asked of it.
void Finish(SDL_Renderer* renderer) {
    // Reading a pixel back makes SDL flush its queued commands, and the answer can't come before
    // the drawing is done. One RGBA32 pixel is 4 bytes, which is both the size of the buffer and
    // the pitch.
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace

int main(int argc, char** argv) {
    int moments = 6, pairs = 15;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        // atoi gives 0 for text that is not a number. Raising it to 1 leaves at least one sample
        // for the medians and keeps the divisions by moments valid.
        if (flag == "--moments") moments = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--pairs") pairs = std::max(1, std::atoi(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: draw_floor [--moments N] [--pairs N]\n");
            return 2;
        }
    }
    BotRaceEngine race("draw-floor", false);
    engine::Engine& engine = race.engine();
    engine.scenes().LoadScene("Trip");
    engine::WindowOptions w;
    w.vsync = false;
    w.fullscreen = false;
    std::unique_ptr<engine::EngineSystem> window = engine::CreateWindowPlatform(engine, w);
    if (!window) return 1;
    // The engine gets a plain pointer while the unique_ptr keeps ownership, so the window has to
    // be removed again before it is destroyed.
    engine.AddSystem(window.get());

    engine::RenderWorld& render = engine.render();
    engine::DrawList list;
    std::vector<double> ratios, gameMs, floorMs;
    std::size_t calls = 0, batches = 0;
    for (int m = 0; m < moments; ++m) {
        // The first moment comes after 900 frames and each later one 300 further on: with the
        // default 6, at frames 900, 1200 and so on up to 2400.
        for (int f = 0; f < (m == 0 ? 900 : 300); ++f) engine.RunFrame();
        engine::RenderBackend& backend = *render.backend();
        g_calls.clear();
        // This draw is not timed, because it also pays for copying every call into g_calls.
        g_recording = true;
        render.BuildFrame(list, backend);
        backend.Draw(list);
        g_recording = false;
        Finish(g_renderer);
        calls += g_calls.size();
        batches += list.batches().size();
        for (int p = 0; p < pairs; ++p) {
            // Both halves of a pair start from a cleared target and an idle renderer. Without the
            // wait, the clearing would be charged to whichever half follows.
            backend.Clear(engine::Color::Black());
            Finish(g_renderer);
            const Clock::time_point t0 = Clock::now();
            render.BuildFrame(list, backend);
            backend.Draw(list);
            Finish(g_renderer);
            const double game = std::chrono::duration<double>(Clock::now() - t0).count();
            backend.Clear(engine::Color::Black());
            Finish(g_renderer);
            const Clock::time_point t1 = Clock::now();
            Replay(g_renderer, g_calls);
            Finish(g_renderer);
            const double bare = std::chrono::duration<double>(Clock::now() - t1).count();
            // The two halves run back to back, so a slowdown of the machine that spans both
            // largely cancels out: 3 ms against 2 ms gives 1.5, and so does 6 against 4.
            ratios.push_back(game / bare);
            gameMs.push_back(1e3 * game);
            floorMs.push_back(1e3 * bare);
        }
    }
    // The last moment's calls one by one: where the bare loop's time and heap blocks go.
    for (const auto& [kind, cost] : Profile(g_renderer))
        std::printf("profile_%s calls=%ld triangles_or_rects=%ld mallocs=%ld ms=%.3f\n", kind.c_str(), cost.calls,
                    cost.triangles, cost.mallocs, cost.ms);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(g_renderer, &info);
    std::printf("renderer %s\n", info.name ? info.name : "?");
    // The ratio is the median of the pairs' ratios, not the quotient of the two medians. Game
    // times 2, 3, 8 against bare times 1, 3, 4 give ratios 2, 1, 2 and so a median of 2, while
    // both time medians are 3.
    std::printf("draw_game_ms %.3f\ndraw_floor_ms %.3f\ndraw_ratio %.3f\n", Median(gameMs), Median(floorMs), Median(ratios));
    std::printf("sdl_calls_per_frame %.1f\nbatches_per_frame %.1f\n", static_cast<double>(calls) / moments,
                static_cast<double>(batches) / moments);
    engine.Shutdown();
    // Taken out while window still owns it, so the engine is not left holding a pointer to a
    // destroyed system.
    engine.RemoveSystem(window.get());
    return 0;
}
