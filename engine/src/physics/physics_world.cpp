#include "engine/physics/physics_world.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// The fixture's user data holds its Collider2D as an integer; the const_cast is there only to
// reach GetUserData.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Counts the ancestors: a root object has depth 0, its child 1. WriteBackPoses uses this to handle
// parents before children.
int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

}  // namespace

// Unlike Get, this creates nothing and gives null when there is no engine or no world yet.
PhysicsWorld* PhysicsWorld::Current() { return Engine::Exists() ? Engine::Get().physics() : nullptr; }

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::Get();
    if (PhysicsWorld* world = engine.physics()) return *world;
    return engine.CreatePhysics({});
}

// With a world already present only def.gravity is applied; the iteration counts, query flags and
// layer setting of def are ignored.
PhysicsWorld& PhysicsWorld::Create(const PhysicsWorldDef& def) {
    Engine& engine = Engine::Get();
    if (PhysicsWorld* world = engine.physics()) {
        Log::Warning("The physics world exists already; its gravity is set and the rest kept");
        world->SetGravity(def.gravity);
        return *world;
    }
    return engine.CreatePhysics(def);
}

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def)
    : queriesHitTriggers(def.queriesHitTriggers),
      queriesStartInColliders(def.queriesStartInColliders),
      world_(ToB2(def.gravity)),
      velocityIterations_(def.velocityIterations),
      positionIterations_(def.positionIterations) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&contacts_);
    world_.SetDestructionListener(&goodbyes_);
    // A default b2BodyDef describes a static body at the origin, so the ground has no shape and
    // does not move.
    b2BodyDef groundDef;
    ground_ = world_.CreateBody(&groundDef);
    if (def.loadLayerSettings) LoadLayerSettings();
    Engine& engine = Engine::Get();
    engine.AddSystem(this);
    // Retiring on quit takes the world off the engine's system list before the destructor runs;
    // the destructor does it otherwise.
    quit_ = engine.application().onQuit.Subscribe([this] { Retire(); });
}

PhysicsWorld::~PhysicsWorld() {
    if (!retired_) Retire();
    // Components that outlive the world forget it rather than touch freed memory.
    for (Rigidbody2D* b : bodies_) {
        // The b2Body is not destroyed here, since world_ frees its bodies itself. With world_
        // null, the component's own destructor later skips RemoveBody.
        b->body_ = nullptr;
        b->world_ = nullptr;
        b->colliders_.clear();
    }
    auto forget = [](Collider2D* c) {
        c->fixtures_.clear();
        c->standIn_ = nullptr;
        c->body_ = nullptr;
        c->world_ = nullptr;
        c->waiting_ = false;
    };
    for (Collider2D* c : statics_) forget(c);
    for (Collider2D* c : pending_) forget(c);
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    // No SayGoodbye call may reach a joint component from here on, as the component may be gone
    // before world_ is torn down.
    world_.SetDestructionListener(nullptr);
}

void PhysicsWorld::Retire() {
    if (retired_) return;
    // Set before anything else, so that a second call, from the quit event or the destructor,
    // returns at once.
    retired_ = true;
    quit_.End();
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

void PhysicsWorld::LoadLayerSettings() {
    const auto text = Engine::Get().assets().LoadText(PhysicsLayers::kAssetName);
    if (!text) {
        Log::Warning("No physics layer settings \"{}\"; every layer collides with every other", PhysicsLayers::kAssetName);
        return;
    }
    std::string error;
    // A failed Parse changes nothing, so a broken file leaves the layers at the constructor's
    // defaults, just as a missing one does.
    if (!layers_.Parse(*text, error))
        Log::Error("Physics layer settings \"{}\" are broken: {}", PhysicsLayers::kAssetName, error);
}

Vec2 PhysicsWorld::gravity() const { return FromB2(world_.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 gravity) { world_.SetGravity(ToB2(gravity)); }

// Box2D asks this when it considers a new contact. The layers are read from the game objects at
// that moment, so no layer bits need to be stored in the fixtures.
bool PhysicsWorld::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    return world_.layers_.Collide(ca->gameObject().layer(), cb->gameObject().layer());
}

void PhysicsWorld::Goodbyes::SayGoodbye(b2Joint* joint) {
    // A body went away and took the joint with it; the component makes it again later.
    if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) owner->joint_ = nullptr;
}

// ---- bodies, colliders and joints joining and leaving ----

void PhysicsWorld::AddBody(Rigidbody2D* body) {
    // The sequence number settles the order of bodies at equal depth, which makes the sort in
    // WriteBackPoses repeatable.
    body->sequence_ = ++bodySequence_;
    body->depth_ = Depth(body->gameObject());
    bodies_.push_back(body);
    bodiesSorted_ = false;
    // Must come before CreateBody, which reaches the Box2D world through this pointer.
    body->world_ = this;
    body->CreateBody();
    // Adopt the live colliders below whose nearest body this is.
    scratchColliders_.clear();
    body->gameObject().GetComponentsInChildren(scratchColliders_);
    for (Collider2D* c : scratchColliders_) {
        if (!c->isActiveAndEnabled() || c->gameObject().GetComponentInParent<Rigidbody2D>() != body) continue;
        if (c->body_ == body) continue;
        if (c->world_) DetachCollider(c);
        c->world_ = this;
        c->body_ = body;
        body->colliders_.push_back(c);
        c->CreateFixtures(body->body_);
    }
    // The new fixtures bring their own mass, so the component's chosen mass has to be laid over it
    // again.
    body->UpdateMass();
}

// Colliders leave before the body is destroyed. The silent form, used by the Rigidbody2D
// destructor, drops them without queueing them for a new home.
void PhysicsWorld::RemoveBody(Rigidbody2D* body, bool silent) {
    // DetachCollider erases the collider from this same list, which is what makes the loop end;
    // iterating over the list would break.
    while (!body->colliders_.empty()) {
        Collider2D* c = body->colliders_.back();
        DetachCollider(c, silent);
        // Still live: it was only the body that left; it joins an outer body or turns static.
        if (!silent && c->isActiveAndEnabled()) {
            // Only queued here: FlushPending picks the new home at the next step or query. The
            // flag waiting_ and membership in pending_ go together and must change together.
            c->world_ = this;
            c->waiting_ = true;
            pending_.push_back(c);
        }
    }
    body->DestroyBody();
    // Erasing keeps the order of the rest, so bodiesSorted_ stays valid.
    std::erase(bodies_, body);
}

void PhysicsWorld::AttachCollider(Collider2D* collider, bool mayWait) {
    if (collider->world_ && (collider->body_ || collider->standIn_)) return;
    collider->world_ = this;
    Rigidbody2D* body = collider->gameObject().GetComponentInParent<Rigidbody2D>();
    if (body && body->body_) {
        if (collider->waiting_) {
            collider->waiting_ = false;
            std::erase(pending_, collider);
        }
        collider->body_ = body;
        body->colliders_.push_back(collider);
        collider->CreateFixtures(body->body_);
        body->UpdateMass();
        return;
    }
    if (body && body->enabled() && mayWait) {
        // Its body comes alive later in this same activation and adopts it then.
        if (!collider->waiting_) {
            collider->waiting_ = true;
            pending_.push_back(collider);
        }
        return;
    }
    if (collider->waiting_) {
        collider->waiting_ = false;
        std::erase(pending_, collider);
    }
    AddStatic(collider);
}

void PhysicsWorld::DetachCollider(Collider2D* collider, bool silent) {
    if (collider->waiting_) {
        collider->waiting_ = false;
        std::erase(pending_, collider);
    }
    // Contacts are ended while the fixtures and the link to the body still exist; the next lines
    // remove both.
    contacts_.EndContactsOf(collider, silent);
    collider->DestroyFixtures();
    if (Rigidbody2D* body = collider->body_) {
        std::erase(body->colliders_, collider);
        collider->body_ = nullptr;
        // With the fixtures gone the body's centre and inertia differ, so they are worked out
        // again from what remains.
        body->UpdateMass();
    }
    if (collider->standIn_) RemoveStatic(collider);
    collider->world_ = nullptr;
}

// Each static collider gets its own body, so SyncTransformsToBodies can move it without touching
// the others.
void PhysicsWorld::AddStatic(Collider2D* collider) {
    const Transform& t = collider->transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    collider->standIn_ = world_.CreateBody(&def);
    statics_.push_back(collider);
    collider->CreateFixtures(collider->standIn_);
}

void PhysicsWorld::RemoveStatic(Collider2D* collider) {
    world_.DestroyBody(collider->standIn_);
    collider->standIn_ = nullptr;
    std::erase(statics_, collider);
}

// Only registers the component. The Box2D joint is made in FixedStep, where TryCreate runs again
// on every step for as long as joint_ is null.
void PhysicsWorld::AddJoint(Joint2D* joint) {
    joint->world_ = this;
    joints_.push_back(joint);
}

void PhysicsWorld::RemoveJoint(Joint2D* joint) {
    joint->DestroyJoint();
    std::erase(joints_, joint);
    joint->world_ = nullptr;
}

void PhysicsWorld::FlushPending() {
    if (pending_.empty()) return;
    // The swap empties pending_ before any collider is attached, so the loop does not walk a list
    // that attaching may change, and both vectors keep their storage for reuse.
    flushing_.swap(pending_);
    for (Collider2D* c : flushing_) {
        // Clearing both fields makes the collider look new to AttachCollider. One that was
        // disabled meanwhile simply stays without a world.
        c->waiting_ = false;
        c->world_ = nullptr;
        if (c->isActiveAndEnabled()) AttachCollider(c, false);
    }
    flushing_.clear();
}

// ---- the step ----

void PhysicsWorld::SyncTransformsToBodies() {
    for (Rigidbody2D* b : bodies_) {
        if (!b->body_) continue;
        const Transform& t = b->transform();
        const Vec2 p = t.position().xy();
        const float r = t.rotation();
        // The exact comparison works because WriteBackPoses stores what the transform itself
        // returned; a difference therefore means that something else moved it since.
        if (p == b->syncedPosition_ && r == b->syncedRotation_) continue;
        b->body_->SetTransform(ToB2(p), r * kDegToRad);
        // SetTransform does not wake a body, and a sleeping one would hang where it was put
        // instead of falling.
        b->body_->SetAwake(true);
        b->syncedPosition_ = p;
        b->syncedRotation_ = r;
    }
    for (Collider2D* c : statics_) {
        const Transform& t = c->transform();
        const b2Vec2 p = ToB2(t.position().xy());
        const float r = t.rotation() * kDegToRad;
        const b2Transform& now = c->standIn_->GetTransform();
        if (now.p == p && std::abs(now.q.GetAngle() - r) < 1e-6f) continue;
        c->standIn_->SetTransform(p, r);
    }
}

void PhysicsWorld::WriteBackPoses() {
    if (!bodiesSorted_) {
        // Parents come first, because setting a parent's pose carries its children along. A child
        // body written afterwards still ends at its own simulated pose; in the other order the
        // parent would drag it away.
        std::sort(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
            return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->sequence_ < b->sequence_;
        });
        bodiesSorted_ = true;
    }
    for (Rigidbody2D* b : bodies_) {
        if (!b->body_ || b->type_ == RigidbodyType2D::Static) continue;
        // A sleeping body has not moved, except one driven by MovePosition or MoveRotation, which
        // may have fallen asleep within the very step that moved it.
        if (!b->body_->IsAwake() && !b->moving_) continue;
        Transform& t = b->transform();
        const b2Vec2 p = b->body_->GetPosition();
        // The simulation is flat, so the transform keeps its own z.
        t.SetPosition({p.x, p.y, t.position().z});
        t.SetRotation(b->body_->GetAngle() * kRadToDeg);
        // What the transform holds after the round trip, so that only code moves count.
        b->syncedPosition_ = t.position().xy();
        b->syncedRotation_ = t.rotation();
    }
}

// The order matters: colliders are attached before poses are synced, joints exist before forces
// act, and moves are set as velocities just before the step and taken off right after it.
void PhysicsWorld::FixedStep(float dt) {
    FlushPending();
    SyncTransformsToBodies();
    // An index stays usable even if joints_ grows during the calls.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        Joint2D* j = joints_[i];
        if (!j->joint_) j->TryCreate(*this);
        if (j->joint_) j->BeforeStep();
    }
    for (Rigidbody2D* b : bodies_) b->ApplyMoves(dt);
    world_.Step(dt, velocityIterations_, positionIterations_);
    for (Rigidbody2D* b : bodies_) b->AfterStep();
    WriteBackPoses();
    // Cleared only now because WriteBackPoses still reads the flag.
    for (Rigidbody2D* b : bodies_) b->moving_ = false;
    // Comes last, so handlers find the transforms up to date and Box2D no longer locked, as it is
    // during Step, against creating or destroying bodies.
    contacts_.Dispatch();
}

// ---- queries ----

QueryFilter PhysicsWorld::DefaultFilter(LayerMask mask) const {
    QueryFilter filter;
    filter.mask = mask;
    return filter;
}

// The filter shared by ray and circle queries. The depth test uses the object's z, and both of its
// bounds are inclusive.
bool PhysicsWorld::Accepts(const Collider2D* collider, const QueryFilter& filter) const {
    if (!collider) return false;
    if (collider->isTrigger() && !queriesHitTriggers) return false;
    const GameObject& object = collider->gameObject();
    if (!filter.mask.Contains(object.layer())) return false;
    const float z = object.transform().position().z;
    return z >= filter.minDepth && z <= filter.maxDepth;
}

// Calls visit with collider, point, normal, fraction and the current maxFraction, in tree order
// and not by distance. Its result goes back to Box2D: a negative value ignores the hit, 0 ends the
// cast, and a positive one becomes the new maximum fraction.
template <typename Visit>
void PhysicsWorld::CastRay(Vec2 origin, Vec2 end, const QueryFilter& filter, Visit&& visit) {
    // Through the broad phase by hand: Box2D's own cast skips the back of one-sided chains,
    // and ground must be found from below as well as from above.
    struct Wrapper {
        PhysicsWorld* world;
        const QueryFilter* filter;
        Visit* visit;
        const b2BroadPhase* broadPhase;
        b2Vec2 origin, end;

        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* fixture = proxy->fixture;
            Collider2D* collider = ColliderOf(fixture);
            if (!world->Accepts(collider, *filter)) return -1.0f;
            const b2Transform& xf = fixture->GetBody()->GetTransform();
            const b2Vec2 direction = end - origin;
            // A ray that starts inside a shape reports a hit at its origin with fraction 0 and a
            // normal pointing back along the ray. Testing child 0 alone keeps a fixture with
            // several children from repeating the point test.
            if (world->queriesStartInColliders && proxy->childIndex == 0 && fixture->TestPoint(origin)) {
                b2Vec2 normal = -direction;
                normal.Normalize();
                return (*visit)(collider, origin, normal, 0.0f, input.maxFraction);
            }
            b2RayCastOutput output;
            bool hit;
            if (fixture->GetType() == b2Shape::e_chain) {
                b2EdgeShape edge;
                // GetChildEdge marks the edge as one-sided, so the flag has to be cleared after
                // this call. The copy is a single edge, hence child index 0 in its RayCast.
                static_cast<const b2ChainShape*>(fixture->GetShape())->GetChildEdge(&edge, proxy->childIndex);
                edge.m_oneSided = false;
                hit = edge.RayCast(&output, input, xf, 0);
            } else {
                hit = fixture->RayCast(&output, input, proxy->childIndex);
            }
            if (!hit) return -1.0f;
            // The direction is not normalised here, so fraction runs from 0 to 1 over the whole
            // ray: from (0,0) to (10,0), fraction 0.3 gives (3,0).
            const b2Vec2 point = origin + output.fraction * direction;
            return (*visit)(collider, point, output.normal, output.fraction, input.maxFraction);
        }
    };
    // Colliders still waiting have no fixtures and would be missed by a query made before the next
    // step.
    FlushPending();
    const b2Vec2 o = ToB2(origin), e = ToB2(end);
    // A ray shorter than about 1e-6 has no usable direction, and Box2D asserts on one of zero
    // length. It reports nothing, even inside a collider.
    if (b2DistanceSquared(o, e) < 1e-12f) return;
    const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
    Wrapper wrapper{this, &filter, &visit, &broadPhase, o, e};
    b2RayCastInput input;
    input.p1 = o;
    input.p2 = e;
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&wrapper, input);
}

namespace {

// The length must be that of the whole ray, since the distance is its share: fraction 0.25 of
// length 8 gives 2.
RaycastHit2D MakeHit(Collider2D* collider, b2Vec2 point, b2Vec2 normal, float fraction, float length) {
    RaycastHit2D hit;
    hit.collider = collider;
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    hit.distance = fraction * length;
    return hit;
}

}  // namespace

// Gives the nearest accepted hit, or a default-constructed one if there is none. Returning the
// fraction shortens the ray at each hit, so the last hit seen is the nearest.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    RaycastHit2D best;
    // Normalising makes distance independent of the direction's length: (3,4) with distance 10
    // ends 6 right and 8 up from the origin.
    const Vec2 end = origin + direction.Normalized() * distance;
    CastRay(origin, end, filter, [&](Collider2D* c, b2Vec2 p, b2Vec2 n, float fraction, float) {
        best = MakeHit(c, p, n, fraction, distance);
        return fraction;  // clip: only nearer hits follow
    });
    return best;
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 start, Vec2 end, const QueryFilter& filter) {
    const Vec2 d = end - start;
    return Raycast(start, d, d.Length(), filter);
}

// Fills the span with at most one hit per collider, nearest first, and returns how many. Hits
// arrive unordered, so a full span gives up its farthest entry for a nearer one: holding 0.2 and
// 0.7, it swaps 0.7 for a hit at 0.4 and drops one at 0.9.
int PhysicsWorld::RaycastNonAlloc(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit2D> results,
                                  const QueryFilter& filter) {
    if (results.empty()) return 0;
    int count = 0;
    const Vec2 end = origin + direction.Normalized() * distance;
    CastRay(origin, end, filter, [&](Collider2D* c, b2Vec2 p, b2Vec2 n, float fraction, float maxFraction) {
        const RaycastHit2D hit = MakeHit(c, p, n, fraction, distance);
        // A collider can be reported several times, for instance once for each chain edge crossed;
        // only its nearest hit is kept.
        for (int i = 0; i < count; ++i)
            if (results[i].collider == c) {
                if (fraction < results[i].fraction) results[i] = hit;
                return maxFraction;
            }
        if (count < static_cast<int>(results.size())) {
            results[count++] = hit;
        } else {
            auto farthest = std::max_element(results.begin(), results.end(),
                                              [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
            if (fraction < farthest->fraction) *farthest = hit;
        }
        // Returning the unchanged maximum keeps the ray at full length, so farther colliders are
        // still reported.
        return maxFraction;
    });
    // Entries past count are left as the caller had them.
    std::sort(results.begin(), results.begin() + count, [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    return count;
}

// The same search without a size limit: out is emptied first, keeps the nearest hit of each
// collider and ends up sorted by fraction.
void PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter,
                              std::vector<RaycastHit2D>& out) {
    out.clear();
    const Vec2 end = origin + direction.Normalized() * distance;
    CastRay(origin, end, filter, [&](Collider2D* c, b2Vec2 p, b2Vec2 n, float fraction, float maxFraction) {
        const RaycastHit2D hit = MakeHit(c, p, n, fraction, distance);
        auto same = std::find_if(out.begin(), out.end(), [&](const RaycastHit2D& h) { return h.collider == c; });
        if (same == out.end())
            out.push_back(hit);
        else if (fraction < same->fraction)
            *same = hit;
        return maxFraction;
    });
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
}

// The visitor gets each accepted fixture's collider and returns true to go on or false to stop. A
// collider with several fixtures or chain edges may come more than once, so callers that collect
// must drop repeats.
template <typename Visit>
void PhysicsWorld::QueryCircle(Vec2 point, float radius, const QueryFilter& filter, Visit&& visit) {
    struct Wrapper {
        PhysicsWorld* world;
        const QueryFilter* filter;
        Visit* visit;
        const b2BroadPhase* broadPhase;
        b2CircleShape circle;
        b2Transform at;

        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* fixture = proxy->fixture;
            Collider2D* collider = ColliderOf(fixture);
            if (!world->Accepts(collider, *filter)) return true;
            // The broad phase compares only enlarged bounding boxes, so the real shapes have to be
            // tested here.
            if (!b2TestOverlap(&circle, 0, fixture->GetShape(), proxy->childIndex, at, fixture->GetBody()->GetTransform()))
                return true;
            return (*visit)(collider);
        }
    };
    FlushPending();
    const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
    Wrapper wrapper{this, &filter, &visit, &broadPhase, {}, {}};
    // The circle stays centred on its own origin, and the transform carries it to the query point.
    wrapper.circle.m_radius = radius;
    wrapper.at.Set(ToB2(point), 0.0f);
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(radius, radius);
    box.upperBound = ToB2(point) + b2Vec2(radius, radius);
    broadPhase.Query(&wrapper, box);
}

// Stops at the first overlap the broad phase offers, which need not be the nearest; null means
// none.
Collider2D* PhysicsWorld::OverlapCircle(Vec2 point, float radius, const QueryFilter& filter) {
    Collider2D* found = nullptr;
    QueryCircle(point, radius, filter, [&](Collider2D* c) {
        found = c;
        return false;
    });
    return found;
}

int PhysicsWorld::OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results, const QueryFilter& filter) {
    int count = 0;
    // The visitor writes a slot before it checks for room, so an empty span must not get that far.
    if (results.empty()) return 0;
    QueryCircle(point, radius, filter, [&](Collider2D* c) {
        if (std::find(results.begin(), results.begin() + count, c) == results.begin() + count) results[count++] = c;
        // Ends the search as soon as the last slot is filled.
        return count < static_cast<int>(results.size());
    });
    return count;
}

void PhysicsWorld::OverlapCircleAll(Vec2 point, float radius, const QueryFilter& filter, std::vector<Collider2D*>& out) {
    out.clear();
    QueryCircle(point, radius, filter, [&](Collider2D* c) {
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return true;
    });
}

}  // namespace engine
