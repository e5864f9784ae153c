// Queries on the running engine's physics world. Masks default to every layer but
// "Ignore Raycast"; depths filter on the z of the collider's object.
#pragma once

#include "engine/physics/physics_world.h"

#include <limits>
#include <span>
#include <vector>

namespace engine {

// Static shorthand for physics queries: each one fetches the current PhysicsWorld, wraps the layer
// mask in a filter and passes the work on. No state is kept here, so an answer reflects the world
// at the moment of the call. The All forms take the caller's vector, the NonAlloc forms a span
// over the caller's storage.
class Physics2D {
public:
    static constexpr float kFar = 100000.0f;  // what an endless ray reaches, metres
    static constexpr float kNoDepth = std::numeric_limits<float>::infinity();

    // As a default argument this runs again at each call that omits the mask, so a changed layer
    // table is picked up.
    static LayerMask DefaultRaycastLayers() { return PhysicsWorld::Get().layers().defaultQueryMask(); }
    static int NameToLayer(std::string_view name) { return PhysicsWorld::Get().layers().NameToLayer(name); }
    static LayerMask GetMask(std::initializer_list<std::string_view> names) { return PhysicsWorld::Get().layers().GetMask(names); }

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kFar, LayerMask mask = DefaultRaycastLayers(),
                                float minDepth = -kNoDepth, float maxDepth = kNoDepth) {
        // Caps the length: infinity becomes 100000, while 30 stays 30; a negative distance passes
        // through unchanged.
        return PhysicsWorld::Get().Raycast(origin, direction, std::min(distance, kFar), {mask, minDepth, maxDepth});
    }
    static void RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<RaycastHit2D>& out) {
        PhysicsWorld::Get().RaycastAll(origin, direction, std::min(distance, kFar), {mask}, out);
    }
    static int RaycastNonAlloc(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance = kFar,
                               LayerMask mask = DefaultRaycastLayers()) {
        // The world's version takes distance before results, the reverse of this signature.
        return PhysicsWorld::Get().RaycastNonAlloc(origin, direction, std::min(distance, kFar), results, {mask});
    }
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, LayerMask mask = DefaultRaycastLayers()) {
        // Both ends are points, so the kFar cap is not applied here.
        return PhysicsWorld::Get().Linecast(start, end, {mask});
    }
    static Collider2D* OverlapCircle(Vec2 point, float radius, LayerMask mask = DefaultRaycastLayers()) {
        return PhysicsWorld::Get().OverlapCircle(point, radius, {mask});
    }
    static void OverlapCircleAll(Vec2 point, float radius, LayerMask mask, std::vector<Collider2D*>& out) {
        PhysicsWorld::Get().OverlapCircleAll(point, radius, {mask}, out);
    }
    static int OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results,
                                     LayerMask mask = DefaultRaycastLayers()) {
        return PhysicsWorld::Get().OverlapCircleNonAlloc(point, radius, results, {mask});
    }
};

}  // namespace engine
