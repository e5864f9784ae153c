// The base tuning of one vehicle, read from "CarStartValue_<vehicle>" when a car is set up.
#pragma once

#include <string>
#include <string_view>

struct CarsValues {
    struct Health {
        static constexpr std::string_view kTypeName = "CarsValues+Health";
        float BaseValue = 0;
        // Percentage of incoming damage the ram takes away before upgrades.
        float RamCoefficient = 0;

        template <class V>
        void Visit(V& v) {
            v("BaseValue", BaseValue);
            v("RamCoefficient", RamCoefficient);
        }
    };

    struct Turbo {
        static constexpr std::string_view kTypeName = "CarsValues+Turbo";
        float Power = 0;
        float Angle = 0;
        float MaxValue = 0;
        float Value = 0;
        float UsageValue = 0;
        float RestoreTime = 0;

        template <class V>
        void Visit(V& v) {
            v("Power", Power);
            v("Angle", Angle);
            v("MaxValue", MaxValue);
            v("Value", Value);
            v("UsageValue", UsageValue);
            v("RestoreTime", RestoreTime);
        }
    };

    struct Jump {
        static constexpr std::string_view kTypeName = "CarsValues+Jump";
        float Power = 0;
        float Angle = 0;

        template <class V>
        void Visit(V& v) {
            v("Power", Power);
            v("Angle", Angle);
        }
    };

    struct Engine {
        static constexpr std::string_view kTypeName = "CarsValues+Engine";
        // Wheel spin limit, degrees per second.
        float MaxSpeed = 0;
        float Torque = 0;

        template <class V>
        void Visit(V& v) {
            v("MaxSpeed", MaxSpeed);
            v("Torque", Torque);
        }
    };

    struct Suspansion {
        static constexpr std::string_view kTypeName = "CarsValues+Suspansion";
        float BodyMass = 0;
        float WheelMass = 0;
        float SpringMass = 0;
        float Distance = 0;
        float Frequency = 0;
        float Damping = 0;
        float WheelsFriction = 0;
        // Degrees per second given to the hull while it is turned in the air.
        float RotationAcceleration = 0;

        template <class V>
        void Visit(V& v) {
            v("BodyMass", BodyMass);
            v("WheelMass", WheelMass);
            v("SpringMass", SpringMass);
            v("Distance", Distance);
            v("Frequency", Frequency);
            v("Damping", Damping);
            v("WheelsFriction", WheelsFriction);
            v("RotationAcceleration", RotationAcceleration);
        }
    };

    struct Rocket {
        static constexpr std::string_view kTypeName = "CarsValues+Rocket";
        float FlyTime = 0;
        float AngularSpeed = 0;
        float Speed = 0;
        // The rocket template.
        std::string Name;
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
            v("number", number);
            v("dmg", dmg);
            v("force", force);
            v("radius", radius);
        }
    };

    struct Rockets {
        static constexpr std::string_view kTypeName = "CarsValues+Rockets";
        float Distance = 0;
        float MaxValue = 0;
        float Value = 0;
        float StartPower = 0;
        // Time between rockets, and the time the charge takes to refill.
        float PauseTime = 0;
        Rocket _Rocket;

        template <class V>
        void Visit(V& v) {
            v("Distance", Distance);
            v("MaxValue", MaxValue);
            v("Value", Value);
            v("StartPower", StartPower);
            v("PauseTime", PauseTime);
            v("_Rocket", _Rocket);
        }
    };

    struct Boosters {
        static constexpr std::string_view kTypeName = "CarsValues+Boosters";
        float RestoreHealthValue = 0;
        float BerserkerTimeValue = 0;

        template <class V>
        void Visit(V& v) {
            v("RestoreHealthValue", RestoreHealthValue);
            v("BerserkerTimeValue", BerserkerTimeValue);
        }
    };

    struct StartData {
        static constexpr std::string_view kTypeName = "CarsValues+StartData";
        Health _health;
        Turbo _turbo;
        Jump _jump;
        Engine _engine;
        Suspansion _suspansion;
        Rockets _rockets;
        Boosters _boosters;

        template <class V>
        void Visit(V& v) {
            v("_health", _health);
            v("_turbo", _turbo);
            v("_jump", _jump);
            v("_engine", _engine);
            v("_suspansion", _suspansion);
            v("_rockets", _rockets);
            v("_boosters", _boosters);
        }
    };
};
