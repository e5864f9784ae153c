// Everything the game remembers about the player between launches: eleven records, each kept
// under its own key of the preference store, reached through the static accessors.
#pragma once

#include "engine/core/clock.h"
#include "progress/progress_base.h"
#include "progress/progress_records.h"

#include <type_traits>
#include <vector>

static_assert(std::is_same_v<progress_records::DateTime, engine::DateTime>,
              "the records' dates must be the engine's, which the XML layer knows how to write");

class Progress : public ProgressBase<Progress> {
public:
    // The basic car and the four premium vehicles: `activeCar` is 0 to 4.
    static constexpr int kVehicleCount = 5;

    // The records sit at namespace scope, where each is complete on its own (nested ones with member
    // defaults are not default-constructible until the enclosing class is); the code names them here.
    using Game = progress_records::Game;
    using CarUpgrades = progress_records::CarUpgrades;
    using PlayerUpgrades = progress_records::PlayerUpgrades;
    using PremiumItems = progress_records::PremiumItems;
    using LevelInfo = progress_records::LevelInfo;
    using PackInfo = progress_records::PackInfo;
    using Levels = progress_records::Levels;
    using Review = progress_records::Review;
    using Settings = progress_records::Settings;
    using Statistics = progress_records::Statistics;
    using EnergyConfig = progress_records::EnergyConfig;
    using Notifications = progress_records::Notifications;
    using Tutorial = progress_records::Tutorial;

    static Game& game() { return GetInstance()->p_game; }
    static std::vector<CarUpgrades>& cars() { return GetInstance()->p_cars; }
    static CarUpgrades& GetCar(int i);
    // The upgrades of the vehicle in use.
    static CarUpgrades& Car() { return GetCar(game().activeCar); }
    static PlayerUpgrades& Player() { return GetInstance()->p_player; }
    static PremiumItems& premium() { return GetInstance()->p_premium; }
    static Levels& levels() { return GetInstance()->p_levels; }
    static Review& review() { return GetInstance()->p_review; }
    static Settings& settings() { return GetInstance()->p_settings; }
    static Statistics& statistics() { return GetInstance()->p_statistics; }
    static EnergyConfig& gameEnergy() { return GetInstance()->p_gameEnergy; }
    static Notifications& notifications() { return GetInstance()->p_notifications; }
    static Tutorial& tutorial() { return GetInstance()->p_tutorial; }

    // Deletes every entry of the preference store, flushes it, and makes every record fresh
    // (the car array keeps its length).
    void Reset();

private:
    friend class ProgressBase<Progress>;

    // Values a stored record may hold but the game cannot play with, put right once after loading.
    void CheckLoaded();

    template <class V>
    void VisitStored(V& v) {
        v("p_game", p_game);
        v("p_cars", p_cars);
        v("p_player", p_player);
        v("p_premium", p_premium);
        v("p_levels", p_levels);
        v("p_review", p_review);
        v("p_settings", p_settings);
        v("p_statistics", p_statistics);
        v("p_gameEnergy", p_gameEnergy);
        v("p_notifications", p_notifications);
        v("p_tutorial", p_tutorial);
    }

    Game p_game;
    std::vector<CarUpgrades> p_cars = std::vector<CarUpgrades>(kVehicleCount);
    PlayerUpgrades p_player;
    PremiumItems p_premium;
    Levels p_levels;
    Review p_review;
    Settings p_settings;
    Statistics p_statistics;
    EnergyConfig p_gameEnergy;
    Notifications p_notifications;
    Tutorial p_tutorial;
};
