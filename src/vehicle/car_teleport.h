// Sends a car that touches it back to a start x (a looping test track).
#pragma once

#include "engine/core/component.h"
#include "engine/core/vector.h"

class CarTeleport : public engine::Component {
public:
    engine::Vec3 startPos;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    void Teleport(engine::Collider2D& other);
};
