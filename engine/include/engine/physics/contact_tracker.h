// Contact bookkeeping: Box2D's begin/end callbacks only count touching contacts per pair of
// colliders while the world steps; the reports go to the components after the step, when the
// world is unlocked and handlers may create, move, deactivate or destroy anything.
#pragma once

#include "engine/physics/physics_types.h"

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsWorld;

class ContactTracker : public b2ContactListener {
public:
    explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Enter, stay and exit reports of the step just taken.
    void Dispatch();
    // The collider is losing its shapes: its reported contacts end now, with exit reports
    // while it still exists.
    void EndContactsOf(Collider2D* collider, bool silent = false);

    std::size_t pairCount() const;

private:
    struct Pair {
        std::uint64_t idA = 0, idB = 0;  // instance ids, idA < idB
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int touching = 0;       // Box2D contacts touching now
        // The touching contacts themselves while there are few of them (`exact`), so a report
        // reads them instead of walking every contact of a body.
        static constexpr int kKept = 4;
        b2Contact* contacts[kKept] = {};
        bool exact = true;
        bool trigger = false;   // part of the key: a collision and a trigger are two pairs
        bool reported = false;  // the enter report went out
        bool lost = false;      // touching fell to zero since the last report
        bool dead = false;
    };
    enum class Phase { Enter, Stay, Exit };

    Pair* Find(std::uint64_t idA, std::uint64_t idB, bool trigger);
    // `pair` is null for an exit, which carries no contact points.
    void Report(Collider2D* a, Collider2D* b, bool trigger, Phase phase, const Pair* pair = nullptr);
    void FillContacts(const Pair& pair, Collider2D* self, Collider2D* other, Collision2D& out) const;
    static bool Asleep(const Collider2D* a, const Collider2D* b);

    PhysicsWorld& world_;
    std::vector<Pair> pairs_;
    struct Ending {
        Collider2D* a;
        Collider2D* b;
        bool trigger;
    };
    std::vector<Ending> endings_;  // a stack: nested endings push above their caller's
    int dispatching_ = 0;
};

}  // namespace engine
