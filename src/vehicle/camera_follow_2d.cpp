#include "vehicle/camera_follow_2d.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/terrain/hill_segment.h"

#include <algorithm>
#include <vector>

void CameraFollow2D::Start() {
    if (!cam) cam = gameObject().GetComponent<engine::Camera>();
    if (engine::GameObject* ground = terrain.Get()) {
        std::vector<engine::HillSegment*> hills;
        ground->GetComponentsInChildren(hills);
        for (const engine::HillSegment* hill : hills) {
            const float start = hill->transform().position().x;
            const float end = hill->worldEnd().x;
            minX = hills.front() == hill ? std::min(start, end) : std::min({minX, start, end});
            maxX = hills.front() == hill ? std::max(start, end) : std::max({maxX, start, end});
        }
    }
    if (const engine::Camera* c = cam.Get()) {
        height = 2 * c->orthographicSize;
        width = height * c->aspect();
    }
}

void CameraFollow2D::FixedUpdate() {
    const engine::GameObject* followed = target.Get();
    const engine::Camera* c = cam.Get();
    if (!followed) return;
    const engine::Vec3 goal = followed->transform().position() + engine::Vec3{0, 0, -distance};
    const engine::Vec3 at = transform().position();
    const float t = std::clamp(engine::GameTime().deltaTime * delay, 0.0f, 1.0f);
    engine::Vec3 p = at + (goal - at) * t;
    if (p.y < height / 2 && c) p.y = c->orthographicSize;
    if (p.x < minX + width / 2) p.x = minX + width / 2;
    else if (p.x > maxX - width / 2) p.x = maxX - width / 2;
    transform().SetPosition(p);
}
