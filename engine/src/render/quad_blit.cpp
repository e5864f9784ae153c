#include "engine/render/quad_blit.h"

#include <cmath>

namespace engine {

bool FitQuadBlit(const Vertex quad[4], QuadBlit& out) {
    const Vec2 p0{quad[0].x, quad[0].y}, p1{quad[1].x, quad[1].y}, p2{quad[2].x, quad[2].y}, p3{quad[3].x, quad[3].y};
    const Vec2 e1 = p1 - p0, e2 = p3 - p0;
    const float l1 = e1.Length(), l2 = e2.Length();
    if (l1 < 1e-3f || l2 < 1e-3f) return false;
    if (std::fabs(Vec2::Dot(e1, e2)) > 1e-3f * l1 * l2) return false;
    const Vec2 far = p2 - (p1 + e2);
    if (std::fabs(far.x) > 0.05f || std::fabs(far.y) > 0.05f) return false;

    // u must run along the first side and v along the second, or the texture is turned inside the quad.
    const float du = quad[1].u - quad[0].u, dv = quad[3].v - quad[0].v;
    constexpr float kUvTolerance = 1e-6f;
    if (std::fabs(quad[1].v - quad[0].v) > kUvTolerance || std::fabs(quad[3].u - quad[0].u) > kUvTolerance) return false;
    if (std::fabs(quad[2].u - quad[1].u) > kUvTolerance || std::fabs(quad[2].v - quad[3].v) > kUvTolerance) return false;
    if (du == 0 || dv == 0) return false;

    const Vec2 alongU = e1 * ((du > 0 ? 1.0f : -1.0f) / l1);
    const Vec2 alongV = e2 * ((dv > 0 ? 1.0f : -1.0f) / l2);
    float degrees = std::atan2(alongU.y, alongU.x) * kRadToDeg;
    const float radians = degrees * kDegToRad;
    // The image's down axis after the turn; v running the other way is a vertical mirror.
    const Vec2 turnedDown{-std::sin(radians), std::cos(radians)};
    bool flipX = false;
    bool flipY = Vec2::Dot(alongV, turnedDown) < 0;
    // Mirroring both ways is a half turn: keep the turn small so upright quads stay upright.
    if (degrees > 90.0f || degrees <= -90.0f) {
        degrees += degrees > 0 ? -180.0f : 180.0f;
        flipX = !flipX;
        flipY = !flipY;
    }
    if (std::fabs(degrees) < 1e-3f) degrees = 0;

    out.u0 = std::fmin(quad[0].u, quad[1].u);
    out.u1 = std::fmax(quad[0].u, quad[1].u);
    out.v0 = std::fmin(quad[0].v, quad[3].v);
    out.v1 = std::fmax(quad[0].v, quad[3].v);
    out.width = l1;
    out.height = l2;
    out.centre = p0 + (e1 + e2) * 0.5f;
    out.degrees = degrees;
    out.flipX = flipX;
    out.flipY = flipY;
    return true;
}

}  // namespace engine
