/*
 * Turns Box2D's begin and end callbacks into enter, stay and exit calls on components.
 * BeginContact and EndContact only count the touching contacts of each pair of colliders, so that
 * several fixtures still make one event, and Dispatch later reports the changes. EndContactsOf
 * ends a collider's pairs at once, outside that cycle. Pairs are marked dead first and erased only
 * when no Dispatch is running, because handlers may call back into this code.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Every live component of the collider's object, then of its body's object when that is another.
template <typename Call>
void Deliver(Collider2D* self, Call&& call) {
    GameObject* objects[2] = {&self->gameObject(), nullptr};
    if (Rigidbody2D* body = self->attachedRigidbody(); body && &body->gameObject() != objects[0])
        objects[1] = &body->gameObject();
    for (GameObject* object : objects) {
        if (!object) continue;
        // Index loop: a handler may add components.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            // Asked just before each call, so a component disabled by an earlier handler is left
            // out.
            if (c->isActiveAndEnabled()) call(*c);
        }
    }
}

Vec2 VelocityOf(const Collider2D* c) {
    const Rigidbody2D* body = c->attachedRigidbody();
    return body ? body->velocity() : Vec2{};
}

// The shorter of the two bodies' contact lists (walked in step, so it costs only the shorter).
const b2Body* ShorterContactList(const b2Body* a, const b2Body* b) {
    const b2ContactEdge* ea = a->GetContactList();
    const b2ContactEdge* eb = b->GetContactList();
    while (ea && eb) {
        ea = ea->next;
        eb = eb->next;
    }
    return ea ? b : a;
}

}  // namespace

// The ids must come lower first, as BeginContact and EndContact arrange by swapping. Dead pairs do
// not match, so colliders that touch again get a new entry. Sensor and solid contacts of the same
// two colliders count as separate pairs.
ContactTracker::Pair* ContactTracker::Find(std::uint64_t idA, std::uint64_t idB, bool trigger) {
    for (Pair& p : pairs_)
        if (!p.dead && p.idA == idA && p.idB == idB && p.trigger == trigger) return &p;
    return nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a->instanceId() > b->instanceId()) std::swap(a, b);
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (Pair* p = Find(a->instanceId(), b->instanceId(), trigger)) {
        // Pointers are kept while there is room and none is missing. Once more than kKept contacts
        // touch, exact turns false and FillContacts walks a body's contact list instead.
        if (p->exact && p->touching < Pair::kKept)
            p->contacts[p->touching] = contact;
        else
            p->exact = false;
        ++p->touching;
        return;
    }
    Pair p;
    p.idA = a->instanceId();
    p.idB = b->instanceId();
    p.a = a;
    p.b = b;
    p.touching = 1;
    p.contacts[0] = contact;
    p.trigger = trigger;
    pairs_.push_back(p);
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a->instanceId() > b->instanceId()) std::swap(a, b);
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Missing when the collider's contacts were already ended with its shapes.
    Pair* p = Find(a->instanceId(), b->instanceId(), trigger);
    if (!p || p->touching == 0) return;
    if (p->exact) {
        // Only the first touching entries are in use. Those behind the removed one move down a
        // place, which keeps their order and leaves no gap.
        b2Contact** end = p->contacts + p->touching;
        b2Contact** kept = std::find(p->contacts, end, contact);
        if (kept != end) std::copy(kept + 1, end, kept);
    }
    if (--p->touching == 0) {
        // The entry stays, so Dispatch can still send the exit even if the pair touches again in
        // the same step. With no contacts left no pointer can be missing, so exact holds again.
        p->lost = true;
        p->exact = true;
    }
}

bool ContactTracker::Asleep(const Collider2D* a, const Collider2D* b) {
    auto awake = [](const Collider2D* c) {
        const b2Body* body = c->hostBody();
        return body && body->IsAwake();
    };
    // One awake body is enough to keep the pair awake; a collider without a host body counts as
    // not awake.
    return !awake(a) && !awake(b);
}

void ContactTracker::FillContacts(const Pair& pair, Collider2D* self, Collider2D* other, Collision2D& out) const {
    out.contactCount = 0;
    const b2Body* body = self->hostBody();
    if (!body) return;
    auto add = [&](const b2Contact* contact) {
        const Collider2D* ca = ColliderOf(contact->GetFixtureA());
        const Collider2D* cb = ColliderOf(contact->GetFixtureB());
        // Besides giving the normal's direction, this sorts out contacts with other colliders,
        // which the list walk below also passes in.
        float sign;
        if (ca == self && cb == other)
            sign = -1.0f;  // Box2D's normal points from A to B; ours points towards self
        else if (ca == other && cb == self)
            sign = 1.0f;
        else
            return;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const b2Manifold* manifold = contact->GetManifold();
        for (int i = 0; i < manifold->pointCount && out.contactCount < Collision2D::kMaxContacts; ++i) {
            ContactPoint2D& point = out.contacts[out.contactCount++];
            point.point = {world.points[i].x, world.points[i].y};
            point.normal = {world.normal.x * sign, world.normal.y * sign};
            point.separation = world.separations[i];
            point.normalImpulse = manifold->points[i].normalImpulse;
            point.tangentImpulse = manifold->points[i].tangentImpulse;
        }
    };
    // With a single contact and its pointer at hand, the list walk is saved.
    if (pair.exact && pair.touching == 1) {
        add(pair.contacts[0]);
        return;
    }
    // Several contacts go in the order of the bodies' contact lists (newest first), which is the
    // same in both lists.
    if (const b2Body* otherBody = other->hostBody()) body = ShorterContactList(body, otherBody);
    // A body's list also holds contacts whose bounding boxes overlap without the shapes touching.
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching()) add(edge->contact);
}

void ContactTracker::Report(Collider2D* a, Collider2D* b, bool trigger, Phase phase, const Pair* pair) {
    if (trigger) {
        auto send = [phase](Collider2D* self, Collider2D* other) {
            Deliver(self, [&](Component& c) {
                switch (phase) {
                    case Phase::Enter: c.OnTriggerEnter2D(*other); break;
                    case Phase::Stay: c.OnTriggerStay2D(*other); break;
                    case Phase::Exit: c.OnTriggerExit2D(*other); break;
                }
            });
        };
        send(a, b);
        send(b, a);
        return;
    }
    // Both views are taken before any handler runs, so both see the contact as it was.
    Collision2D forA, forB;
    forA.collider = b;
    forA.otherCollider = a;
    forA.rigidbody = b->attachedRigidbody();
    forA.otherRigidbody = a->attachedRigidbody();
    // The other collider's velocity as seen from the receiver: if a moves at (3, 0) and b rests, a
    // is told (-3, 0) and b is told (3, 0).
    forA.relativeVelocity = VelocityOf(b) - VelocityOf(a);
    // An exit comes without a pair, so no contact points are filled in for it.
    if (pair) FillContacts(*pair, a, b, forA);
    forB.collider = a;
    forB.otherCollider = b;
    forB.rigidbody = forA.otherRigidbody;
    forB.otherRigidbody = forA.rigidbody;
    forB.relativeVelocity = -forA.relativeVelocity;
    forB.contactCount = forA.contactCount;
    // The second view reuses the points and only turns the normals round, which saves another walk
    // over the contacts.
    for (int i = 0; i < forA.contactCount; ++i) {
        forB.contacts[i] = forA.contacts[i];
        forB.contacts[i].normal = -forA.contacts[i].normal;
    }
    auto send = [phase](Collider2D* self, const Collision2D& collision) {
        Deliver(self, [&](Component& c) {
            switch (phase) {
                case Phase::Enter: c.OnCollisionEnter2D(collision); break;
                case Phase::Stay: c.OnCollisionStay2D(collision); break;
                case Phase::Exit: c.OnCollisionExit2D(collision); break;
            }
        });
    };
    send(a, forA);
    send(b, forB);
}

void ContactTracker::Dispatch() {
    ++dispatching_;
    // Pairs only begin inside the step, so the list does not grow while handlers run; they may
    // end pairs (marked dead), which the index loop skips.
    const std::size_t count = pairs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (pairs_[i].dead) continue;
        Collider2D* a = pairs_[i].a;
        Collider2D* b = pairs_[i].b;
        const bool trigger = pairs_[i].trigger;
        // A pair that ended and began again before this call has lost set and touching above 0: it
        // gets its exit now and stays in the list for a later enter. With touching at 0 it is
        // marked dead. The flags change before Report, so handlers meet the new state.
        if (pairs_[i].reported && pairs_[i].lost) {
            pairs_[i].reported = false;
            pairs_[i].lost = false;
            if (pairs_[i].touching == 0) pairs_[i].dead = true;
            Report(a, b, trigger, Phase::Exit);
            continue;  // a pair that touches again reports its enter at the next step
        }
        pairs_[i].lost = false;
        // It touched and parted before being reported; as no enter was sent, no exit is due.
        if (pairs_[i].touching == 0) {
            pairs_[i].dead = true;
            continue;
        }
        if (!pairs_[i].reported) {
            // Set before the handlers run, so that EndContactsOf called from one of them knows an
            // exit is owed.
            pairs_[i].reported = true;
            Report(a, b, trigger, Phase::Enter, &pairs_[i]);
        } else if (!Asleep(a, b)) {
            Report(a, b, trigger, Phase::Stay, &pairs_[i]);
        }
    }
    // Erasing would shift the indices of a loop still running, so it waits for the outermost
    // Dispatch.
    if (--dispatching_ == 0) std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
}

// With silent set, the pairs are dropped without exit calls.
void ContactTracker::EndContactsOf(Collider2D* collider, bool silent) {
    // endings_ works as a stack shared by nested calls. If this call holds entries 0 and 1, a call
    // made by a handler starts at base 2, reports its own share and cuts the list back to 2.
    const std::size_t base = endings_.size();
    for (Pair& p : pairs_) {
        if (p.dead || (p.a != collider && p.b != collider)) continue;
        // Marked before any handler runs, so a nested call for either collider cannot report the
        // pair twice.
        p.dead = true;
        if (p.reported && !silent) endings_.push_back({p.a, p.b, p.trigger});
    }
    if (dispatching_ == 0) std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
    // Index loop: a handler may end more contacts, which push above this call's share.
    const std::size_t end = endings_.size();
    for (std::size_t i = base; i < end; ++i) {
        // Copied, because a nested call may grow endings_ and move its storage.
        const Ending e = endings_[i];
        Report(e.a, e.b, e.trigger, Phase::Exit);
    }
    endings_.resize(base);
}

std::size_t ContactTracker::pairCount() const {
    return static_cast<std::size_t>(std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.dead; }));
}

}  // namespace engine
