// Draws a race's frame-time distribution as a PNG: a histogram of the frames' milliseconds (one
// a line in the input), the count on a log scale, with the median, p99 and the worst marked.
//   frame_time_plot TIMES.txt OUT.png [TITLE]
#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The margins leave a plot of 960 - 70 - 30 = 860 by 540 - 50 - 60 = 430 pixels, so each of the
// 120 bins is about 7 pixels wide.
constexpr int kWidth = 960, kHeight = 540;
constexpr int kLeft = 70, kRight = 30, kTop = 50, kBottom = 60;
constexpr int kBins = 120;

void Fill(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c) {
    const SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// x is the left edge of the text, or its middle when centred; y is its top. Without a font, or
// when rendering fails, the label is left out and the chart is still drawn.
void Text(SDL_Surface* s, TTF_Font* font, const std::string& text, int x, int y, SDL_Color c, bool centred = false) {
    if (!font) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    if (!t) return;
    SDL_Rect at{centred ? x - t->w / 2 : x, y, t->w, t->h};
    SDL_BlitSurface(t, nullptr, s, &at);
    SDL_FreeSurface(t);
}

std::string Ms(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f ms", v);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: frame_time_plot TIMES.txt OUT.png [TITLE]\n");
        return 2;
    }
    std::vector<double> ms;
    std::ifstream in(argv[1]);
    // Reading stops at the end of the input or at the first thing that is not a number.
    for (double v; in >> v;) ms.push_back(v);
    if (ms.empty()) {
        std::fprintf(stderr, "no frame times in %s\n", argv[1]);
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    // The indices rely on the sorting above: of 1000 frames the median is ms[500], p99 is ms[990]
    // and the worst is ms[999].
    const double p50 = ms[ms.size() / 2], p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], worst = ms.back();
    // The axis runs to at least 7.5 * 1.02 = 7.65 ms, so the fixed line at 6.94 fits even when
    // every frame is faster. The extra 2% keeps the worst frame off the right edge.
    const double top = std::max(worst, 7.5) * 1.02;

    std::vector<long> bins(kBins, 0);
    // With a top of 10.2 ms, a frame of 10 ms falls in bin 117, as 10 / 10.2 * 120 is 117.6.
    for (double v : ms) ++bins[std::min<std::size_t>(kBins - 1, static_cast<std::size_t>(v / top * kBins))];
    // At least 1, since ms is not empty, so the logarithm that height divides by is above zero.
    const double most = static_cast<double>(*std::max_element(bins.begin(), bins.end()));

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s || TTF_Init() != 0) return 1;
    engine::Fonts fonts;
    TTF_Font* font = TTF_OpenFont(fonts.Default().string().c_str(), 14);
    const SDL_Color ink{40, 40, 40, 255}, bar{70, 110, 170, 255}, median{40, 150, 60, 255}, tail{200, 120, 20, 255},
        limit{190, 40, 40, 255};
    Fill(s, 0, 0, kWidth, kHeight, {255, 255, 255, 255});
    const int plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto xAt = [&](double v) { return kLeft + static_cast<int>(v / top * plotW); };
    // Log scale: a single frame still shows.
    auto height = [&](long n) { return n == 0 ? 0 : static_cast<int>(plotH * (0.08 + 0.92 * std::log10(1.0 + n) / std::log10(1.0 + most))); };
    for (int b = 0; b < kBins; ++b) {
        // If the fullest bin holds 999 frames, a bin with one frame gets 0.08 + 0.92 * 0.301 / 3 =
        // 0.172 of the 430 pixels, a bar 74 high.
        const int h = height(bins[b]);
        // Both edges are worked out from b, not by adding up widths, so rounding does not
        // accumulate. The pixel taken off each bar leaves a gap to the next.
        const int x0 = kLeft + b * plotW / kBins, x1 = kLeft + (b + 1) * plotW / kBins;
        if (h > 0) Fill(s, x0, kTop + plotH - h, std::max(1, x1 - x0 - 1), h, bar);
    }
    Fill(s, kLeft, kTop + plotH, plotW, 1, ink);
    Fill(s, kLeft, kTop, 1, plotH, ink);
    // About ten ticks, each a step of 1, 2 or 5 times a power of ten.
    int step = 1;
    // For a top of 40.8 the step goes from 1 to 2 (20.4 ticks) to 5 (8.2 ticks) and stays there.
    for (int power = 1; top / step > 12; power *= 10)
        for (int m : {1, 2, 5})
            if (top / step > 12) step = m * power;
    for (int t = 0; t <= static_cast<int>(top); t += step) {
        Fill(s, xAt(t), kTop + plotH, 1, 5, ink);
        Text(s, font, std::to_string(t), xAt(t), kTop + plotH + 8, ink, true);
    }
    Text(s, font, "frame's work, ms (count on a log scale)", kLeft + plotW / 2, kHeight - 28, ink, true);
    // A label near the right edge goes on the line's left.
    auto mark = [&](double v, SDL_Color c, const std::string& label, int row) {
        Fill(s, xAt(v), kTop, 2, plotH, c);
        // Past the last fifth, from x = 758 on, the label is moved left by an estimated 9 pixels
        // per character. The rows are 18 pixels apart, so labels of neighbouring marks do not
        // overlap.
        const bool left = xAt(v) > kLeft + plotW * 4 / 5;
        Text(s, font, label, left ? xAt(v) - 8 - 9 * static_cast<int>(label.size()) : xAt(v) + 6, kTop + 4 + 18 * row, c);
    };
    mark(6.94, limit, "6.94 ms", 3);
    mark(p50, median, "p50 " + Ms(p50), 0);
    mark(p99, tail, "p99 " + Ms(p99), 1);
    mark(worst, limit, "worst " + Ms(worst), 2);
    const std::string title = argc > 3 ? argv[3] : "frame times";
    Text(s, font, title + " (" + std::to_string(ms.size()) + " frames)", kLeft, 16, ink);
    const int saved = IMG_SavePNG(s, argv[2]);
    // The font must be closed before TTF_Quit shuts the library down.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_FreeSurface(s);
    return saved == 0 ? 0 : 1;
}
