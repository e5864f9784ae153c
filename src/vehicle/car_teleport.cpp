#include "vehicle/car_teleport.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "vehicle/car_controller.h"

void CarTeleport::OnTriggerEnter2D(engine::Collider2D& other) { Teleport(other); }

void CarTeleport::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (c.collider) Teleport(*c.collider);
}

void CarTeleport::Teleport(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("CarMain")) return;
    CarController* car = other.gameObject().GetComponentInParent<CarController>();
    if (!car) return;
    car->transform().SetPosition({startPos.x, car->transform().position().y, 0});
}
