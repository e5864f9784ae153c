// How much of the screen a frame's triangles cover, counted with their overlaps: each triangle
// clipped to the screen (and to its batch's scissor), its area summed, over the screen's area.
#pragma once

#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace overdraw_detail {

struct Point {
    float x, y;
};

// Clips a convex polygon to x >= min (sign 1) or x <= max (sign -1) along one axis.
inline int ClipAxis(const Point* in, int n, Point* out, bool alongX, float bound, float sign) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Point a = in[i], b = in[(i + 1) % n];
        const float da = sign * ((alongX ? a.x : a.y) - bound), db = sign * ((alongX ? b.x : b.y) - bound);
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            out[m++] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        }
    }
    return m;
}

inline float ClippedArea(Point a, Point b, Point c, float x0, float y0, float x1, float y1) {
    std::array<Point, 16> p{a, b, c}, q{};
    int n = 3;
    n = ClipAxis(p.data(), n, q.data(), true, x0, 1);
    n = ClipAxis(q.data(), n, p.data(), true, x1, -1);
    n = ClipAxis(p.data(), n, q.data(), false, y0, 1);
    n = ClipAxis(q.data(), n, p.data(), false, y1, -1);
    float twice = 0;
    for (int i = 0; i < n; ++i) twice += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return 0.5f * std::fabs(twice);
}

}  // namespace overdraw_detail

// Screens' worth of pixels the list paints on a width x height output.
inline double PaintedScreens(const engine::DrawList& list, int width, int height) {
    using overdraw_detail::Point;
    double area = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (const engine::DrawBatch& batch : list.batches()) {
        float x0 = 0, y0 = 0, x1 = static_cast<float>(width), y1 = static_cast<float>(height);
        if (batch.clip.enabled) {
            x0 = std::max(x0, static_cast<float>(batch.clip.x));
            y0 = std::max(y0, static_cast<float>(batch.clip.y));
            x1 = std::min(x1, static_cast<float>(batch.clip.x + batch.clip.width));
            y1 = std::min(y1, static_cast<float>(batch.clip.y + batch.clip.height));
        }
        if (x1 <= x0 || y1 <= y0) continue;
        for (std::size_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            const engine::Vertex &a = v[static_cast<std::size_t>(idx[i])], &b = v[static_cast<std::size_t>(idx[i + 1])],
                                 &c = v[static_cast<std::size_t>(idx[i + 2])];
            area += overdraw_detail::ClippedArea({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, x0, y0, x1, y1);
        }
    }
    return area / (static_cast<double>(width) * height);
}
