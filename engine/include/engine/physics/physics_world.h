// The 2D physics world of the running engine: a Box2D world stepped on the fixed tick, the
// layer table, the contact bookkeeping and the queries. One world unit is one metre; angles are
// degrees at this API and radians inside Box2D. Nothing outside the engine's physics sees Box2D.
#pragma once

#include "engine/core/engine_system.h"
#include "engine/core/event.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

struct PhysicsWorldDef {
    Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at its origin.
    bool queriesStartInColliders = true;
    // Reads the layer table from the asset settings/physics_layers.
    bool loadLayerSettings = true;
};

// What a query looks at: layers, and the z range of the collider's object.
struct QueryFilter {
    LayerMask mask;
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();
};

// Owned by its engine, and gone with it.
class PhysicsWorld final : public EngineSystem {
public:
    // The running engine's world, made with the defaults on first use.
    static PhysicsWorld& Get();
    // Null while the running engine has none.
    static PhysicsWorld* Current();
    // Makes the running engine's world from a definition; call before any body exists.
    static PhysicsWorld& Create(const PhysicsWorldDef& def);

    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    PhysicsLayers& layers() { return layers_; }
    const PhysicsLayers& layers() const { return layers_; }
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    // One step of dt seconds: transforms moved by code go to their bodies, pending joints are
    // made, Box2D steps, poses go back to the transforms, then the step's contacts are reported.
    void FixedStep(float dt) override;

    // The nearest hit along the ray within `distance` metres, or an empty hit.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter);
    // Every collider on the ray, nearest first, one hit each.
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter, std::vector<RaycastHit2D>& out);
    // The nearest hits that fit into `results`, nearest first; no allocation.
    int RaycastNonAlloc(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit2D> results, const QueryFilter& filter);
    RaycastHit2D Linecast(Vec2 start, Vec2 end, const QueryFilter& filter);
    // A collider overlapping the circle, or null.
    Collider2D* OverlapCircle(Vec2 point, float radius, const QueryFilter& filter);
    void OverlapCircleAll(Vec2 point, float radius, const QueryFilter& filter, std::vector<Collider2D*>& out);
    // Fills `results` with distinct overlapping colliders; returns how many; no allocation.
    int OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results, const QueryFilter& filter);

    QueryFilter DefaultFilter(LayerMask mask) const;

    std::size_t bodyCount() const { return static_cast<std::size_t>(world_.GetBodyCount()); }
    std::size_t jointCount() const { return static_cast<std::size_t>(world_.GetJointCount()); }
    std::size_t contactPairCount() const { return contacts_.pairCount(); }
    b2World& box2d() { return world_; }

private:
    friend class Collider2D;
    friend class ContactTracker;
    friend class Engine;
    friend class Joint2D;
    friend class Rigidbody2D;

    explicit PhysicsWorld(const PhysicsWorldDef& def);

    class Filter : public b2ContactFilter {
    public:
        explicit Filter(PhysicsWorld& world) : world_(world) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        PhysicsWorld& world_;
    };
    class Goodbyes : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture*) override {}
    };

    void Retire();
    void LoadLayerSettings();

    void AddBody(Rigidbody2D* body);
    // Silent: from a destructor, when the objects that would hear the reports are going.
    void RemoveBody(Rigidbody2D* body, bool silent = false);
    void AttachCollider(Collider2D* collider, bool mayWait);
    void DetachCollider(Collider2D* collider, bool silent = false);
    void AddStatic(Collider2D* collider);
    void RemoveStatic(Collider2D* collider);
    void AddJoint(Joint2D* joint);
    void RemoveJoint(Joint2D* joint);
    void FlushPending();
    void SyncTransformsToBodies();
    void WriteBackPoses();

    bool Accepts(const Collider2D* collider, const QueryFilter& filter) const;
    template <typename Visit>
    void CastRay(Vec2 origin, Vec2 end, const QueryFilter& filter, Visit&& visit);
    template <typename Visit>
    void QueryCircle(Vec2 point, float radius, const QueryFilter& filter, Visit&& visit);

    b2World world_;
    Filter filter_{*this};
    Goodbyes goodbyes_;
    ContactTracker contacts_{*this};
    PhysicsLayers layers_;
    int velocityIterations_;
    int positionIterations_;
    b2Body* ground_ = nullptr;  // the anchor of joints without a connected body

    std::vector<Rigidbody2D*> bodies_;      // parents before children once sorted
    std::vector<Collider2D*> statics_;      // colliders without a body, on their own static body
    std::vector<Collider2D*> pending_;      // colliders waiting for their body to come alive
    std::vector<Joint2D*> joints_;
    std::vector<Collider2D*> flushing_;
    std::vector<Collider2D*> scratchColliders_;
    std::vector<b2Vec2> scratchPoints_;
    std::vector<Vec2> scratchTriangles_;
    std::uint64_t bodySequence_ = 0;
    bool bodiesSorted_ = true;
    Subscription quit_;
    bool retired_ = false;
};

}  // namespace engine
