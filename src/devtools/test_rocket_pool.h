// "TestRocketPool": a launcher that fires the car's rocket template from one storage of the rocket
// pool in a steady stream, each shot sweeping a fan of angles. Once a second it logs what one shot
// cost; the read-out shows the shots fired beside the rockets the storage holds, which stay the
// same few: every rocket comes back to the pool when its flight ends.
#pragma once

#include "combat/shared/rockets_pool.h"
#include "devtools/readout_line.h"
#include "engine/core/component.h"

#include <array>
#include <string>
#include <string_view>

class IItemBase;

class TestRocketPool : public engine::Component {
public:
    static constexpr const char* kSceneName = "TestRocketPool";
    static constexpr std::string_view kStorage = "TestLauncher";
    static constexpr float kInterval = 0.05f;
    static constexpr float kFlyTime = 1.5f;
    static constexpr float kSpeed = 25;
    // The fan of the launcher, degrees.
    static constexpr float kLowAngle = 15;
    static constexpr float kHighAngle = 75;
    static constexpr float kSweep = 7;

    ReadoutLine readout;
    bool automatic = true;

    int shots() const { return shots_; }
    // Distinct rockets the shots have used so far.
    int rocketsUsed() const { return used_; }
    void Shoot();

    void Start() override;
    void Update() override;

    static void Register();

private:
    void Remember(const IItemBase* rocket);
    void LogCost();

    float untilShot_ = 0;
    float angle_ = kLowAngle;
    float sweep_ = kSweep;
    int shots_ = 0;
    int used_ = 0;
    std::string shotsWord_, rocketsWord_;
    // Shots and their cost since the last log line.
    int timedShots_ = 0;
    double timedMs_ = 0;
    float untilLog_ = 1;
    // Room for more than the storage holds, so that a pool that made new rockets would show it.
    std::array<const IItemBase*, 2 * RocketsPool::kStorageSize> seen_{};
};
