// What every fired thing offers its owner and the projectile pool: its node, its flight and
// damage values, and Go / Move / Explosion.
#pragma once

namespace engine {
class GameObject;
}

// The values a projectile flies and hits with.
struct ItemValues {
    float flyTime = 0;       // seconds
    float angularSpeed = 0;  // turn rate factor
    float bodySpeed = 0;     // the shooter's horizontal speed, added to the flight speed
    float speed = 0;         // metres per second
    float damage = 0;
    float force = 0;         // explosion push per kilogram of the pushed body
    float radius = 0;        // explosion push radius, metres
};

class IItemBase {
public:
    virtual ~IItemBase() = default;

    // The projectile's node.
    virtual engine::GameObject* Node() = 0;

    float FlyTime() const { return values().flyTime; }
    void SetFlyTime(float v) { values().flyTime = v; }
    float AngularSpeed() const { return values().angularSpeed; }
    void SetAngularSpeed(float v) { values().angularSpeed = v; }
    float BodySpeed() const { return values().bodySpeed; }
    void SetBodySpeed(float v) { values().bodySpeed = v; }
    float Speed() const { return values().speed; }
    void SetSpeed(float v) { values().speed = v; }
    float Damage() const { return values().damage; }
    void SetDamage(float v) { values().damage = v; }
    float Force() const { return values().force; }
    void SetForce(float v) { values().force = v; }
    float Radius() const { return values().radius; }
    void SetRadius(float v) { values().radius = v; }

    // dir: the target's node, or null.
    virtual void Go(engine::GameObject* dir) = 0;
    virtual void Move() = 0;
    virtual void Explosion() = 0;

protected:
    virtual ItemValues& values() = 0;
    virtual const ItemValues& values() const = 0;
};
