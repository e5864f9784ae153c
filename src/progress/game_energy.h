// The fuel store: the barrel every race start takes fuel from, refilled one unit per restore
// interval of wall-clock time (also while the game is closed), with a reminder on the device when
// it will be full again. Its content and refill clock are mirrored into Progress.gameEnergy.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FuelReadout;

class GameEnergy : public engine::Component {
public:
    class cBarrel {
    public:
        // Told the fill fraction volume / maxVolume after every change.
        std::function<void(float)> callback;
        float minVolume = 0;
        float maxVolume = 0;
        float volume = 0;
        float overVolume = 0;

        // The total: content up to the maximum plus what lies above it.
        float Volume() const { return volume + overVolume; }
        // Sets `volume` alone.
        void SetVolume(float value);
        // Takes `amount` (a negative amount adds); returns how much the content up to the maximum went down.
        float Use(float amount);
        float Restore(float amount) { return Use(-amount); }

    private:
        void Tell() const;
    };

    // The fuel tuning in effect; the constructor's values serve until the price settings replace them.
    struct EnergyConfig {
        int maximum = 50;
        int eachStart = 5;
        int eachStartEndless = 10;
        int restoreTime = 3;  // minutes per unit
        std::vector<int> values = std::vector<int>(5);
        std::vector<int> prices = std::vector<int>(5);
    };

    static constexpr std::string_view dateFormat = "yyyy.dd.MM HH:mm:ss";
    static constexpr std::string_view notificationName = "BarrelNotification";
    // The reminder's channel: "channel3".
    static constexpr int kFullBarrelNotificationId = 3;
    static constexpr std::string_view kObjectName = "_energy";

    // The on-screen fuel read-out (debug).
    static inline bool showEnergy = false;

    // Countdown to the next unit, "mm:ss"; kept as it was while the barrel is full.
    std::string FuelTimer;
    float restoreTime = 10;  // seconds per unit
    cBarrel barrel;
    EnergyConfig energyConfig;
    // Elapsed since the refill clock, as of the last frame on which the barrel was not full.
    engine::WallClock::duration timeSpan{};

    static GameEnergy& instance();
    static bool Init();
    // Rebuilds the store from the (already cleared) progress record.
    static void Reset();

    static bool GetFuelForRace();
    static bool GetFuelForEndless();
    // A negative amount removes; returns the new total, truncated.
    static int AddFuel(int amount);

    static bool isEnoughForRace();
    static bool isEnoughForEndless();
    static bool isEnergyFull();
    static int GetEnergy();
    static int GetMaximum();
    static float GetRestoreTime();
    // Seconds in timeSpan.
    static double GetTotalTime();
    static const std::vector<int>& Values();
    static const std::vector<int>& Prices();
    static const std::string& NextFuelTimer();
    // Re-schedules the full-barrel reminder; `changed` re-stores the refill clock first.
    static void AddNotificationOfFullBarrel(bool changed);

    int Energy() const;
    void SetEnergy(int value);
    engine::DateTime nextFullBarrel();
    // The moment from which the next unit is counted.
    engine::DateTime lastAddedDate();
    void SetLastAddedDate(engine::DateTime date);

    void Update() override;
    void LateUpdate() override;

private:
    // Builds the barrel from the tuning and the stored record.
    void SetUp();
    bool Take(int cost);
    void SaveEnergy();

    // Not read from the store yet while it holds the minimum date.
    engine::DateTime p_lastDate = engine::DateTime::min();
    // A damaged stored clock was replaced by now; the reminder follows on the next frame.
    bool clockRestarted_ = false;
    bool clockPinnedReported_ = false;
    engine::Ref<FuelReadout> readout_;
};
