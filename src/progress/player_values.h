// The driver's base tuning, read from "PlayerStartValue" when the driver is set up.
#pragma once

#include <string>
#include <string_view>

struct PlayerValues {
    struct Health {
        static constexpr std::string_view kTypeName = "PlayerValues+Health";
        float BaseValue = 0;

        template <class V>
        void Visit(V& v) {
            v("BaseValue", BaseValue);
        }
    };

    struct Jump {
        static constexpr std::string_view kTypeName = "PlayerValues+Jump";
        float Power = 0;

        template <class V>
        void Visit(V& v) {
            v("Power", Power);
        }
    };

    struct Engine {
        static constexpr std::string_view kTypeName = "PlayerValues+Engine";
        // Running speed, units per second.
        float MaxSpeed = 0;

        template <class V>
        void Visit(V& v) {
            v("MaxSpeed", MaxSpeed);
        }
    };

    struct Bullet {
        static constexpr std::string_view kTypeName = "PlayerValues+Bullet";
        float FlyTime = 0;
        float AngularSpeed = 0;
        float Speed = 0;
        // The bullet template.
        std::string Name;
        float magazineCapacity = 0;
        // Bullets per shot.
        float number = 0;
        float dmg = 0;
        float force = 0;
        float radius = 0;

        template <class V>
        void Visit(V& v) {
            v("FlyTime", FlyTime);
            v("AngularSpeed", AngularSpeed);
            v("Speed", Speed);
            v("Name", Name);
            v("magazineCapacity", magazineCapacity);
            v("number", number);
            v("dmg", dmg);
            v("force", force);
            v("radius", radius);
        }
    };

    struct Bullets {
        static constexpr std::string_view kTypeName = "PlayerValues+Bullets";
        float Distance = 0;
        float MaxValue = 0;
        float Value = 0;
        float StartPower = 0;
        // Time between shots.
        float PauseTime = 0;
        float RestoreTime = 0;
        Bullet _Bullet;

        template <class V>
        void Visit(V& v) {
            v("Distance", Distance);
            v("MaxValue", MaxValue);
            v("Value", Value);
            v("StartPower", StartPower);
            v("PauseTime", PauseTime);
            v("RestoreTime", RestoreTime);
            v("_Bullet", _Bullet);
        }
    };

    struct PlayerStartData {
        static constexpr std::string_view kTypeName = "PlayerValues+PlayerStartData";
        Health _health;
        Jump _jump;
        Engine _engine;
        Bullets _bullets;

        template <class V>
        void Visit(V& v) {
            v("_health", _health);
            v("_jump", _jump);
            v("_engine", _engine);
            v("_bullets", _bullets);
        }
    };
};
