#include "progress/game_energy.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/localization/localization.h"
#include "progress/fuel_clock_text.h"
#include "progress/fuel_readout.h"
#include "progress/fuel_tuning.h"
#include "progress/progress.h"
#include "progress/progress_outlets.h"
#include "progress/saturating.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

using Seconds = std::chrono::duration<double>;

// Far more than a barrel takes to fill, and far less than the 292 years nanoseconds span.
constexpr std::chrono::hours kLongestCounted{24 * 365 * 100};

engine::DateTime Now() { return engine::Engine::Get().clock().Now(); }

// The oldest refill clock counted at `now`; near the first date a clock can hold, that date (a
// hundred years before it cannot be held).
engine::DateTime OldestCounted(engine::DateTime now) {
    return now > engine::EarliestDateTime() + kLongestCounted ? now - kLongestCounted : engine::EarliestDateTime();
}

}  // namespace

// The barrel.

void GameEnergy::cBarrel::SetVolume(float value) {
    volume = value;
    Tell();
}

float GameEnergy::cBarrel::Use(float amount) {
    const float total = Volume();
    const float v = total - amount;
    volume = std::clamp(v, minVolume, maxVolume);
    overVolume = v > maxVolume ? v - maxVolume : 0.0f;
    Tell();
    return total - volume;
}

void GameEnergy::cBarrel::Tell() const {
    if (callback) callback(volume / maxVolume);
}

// The singleton.

GameEnergy& GameEnergy::instance() {
    if (GameEnergy* existing = engine::FindSingleton<GameEnergy>()) return *existing;
    GameEnergy& created = engine::CreateSingleton<GameEnergy>(kObjectName, engine::SingletonLifetime::Process);
    // At once, also when it is made inside a build: the caller reads the barrel next.
    created.SetUp();
    return created;
}

bool GameEnergy::Init() {
    instance();
    return engine::FindSingleton<GameEnergy>() != nullptr;
}

void GameEnergy::Reset() {
    if (GameEnergy* existing = engine::FindSingleton<GameEnergy>()) {
        engine::Destroy(&existing->gameObject());
        engine::UnbindSingleton(existing);
    }
    Init();
}

void GameEnergy::SetUp() {
    energyConfig = LoadFuelTuning();
    barrel.maxVolume = static_cast<float>(energyConfig.maximum);
    const Progress::EnergyConfig& stored = Progress::gameEnergy();
    if (stored.isInfinite && stored.energy < energyConfig.maximum)
        barrel.SetVolume(static_cast<float>(energyConfig.maximum));
    else
        barrel.volume = static_cast<float>(stored.energy);  // a stored total above the maximum stays whole
    restoreTime = static_cast<float>(energyConfig.restoreTime) * 60.0f;
    if (barrel.maxVolume <= barrel.Volume())
        if (ProgressOutlets* outlets = ProgressOutlets::current())
            outlets->ClearNotification(Progress::notifications().GetNotificationId(notificationName));
}

// Taking and adding.

bool GameEnergy::Take(int cost) {
    if (barrel.Volume() < static_cast<float>(cost)) return false;
    // Counting starts when the barrel stops being full, so the first unit is a whole interval away.
    if (barrel.maxVolume <= barrel.Volume()) SetLastAddedDate(Now());
    if (!Progress::gameEnergy().isInfinite) barrel.Use(static_cast<float>(cost));
    SaveEnergy();
    AddNotificationOfFullBarrel(true);
    return true;
}

bool GameEnergy::GetFuelForRace() {
    GameEnergy& self = instance();
    return self.Take(self.energyConfig.eachStart);
}

bool GameEnergy::GetFuelForEndless() {
    GameEnergy& self = instance();
    return self.Take(self.energyConfig.eachStartEndless);
}

int GameEnergy::AddFuel(int amount) {
    GameEnergy& self = instance();
    self.barrel.Use(-static_cast<float>(amount));
    self.SaveEnergy();
    // A single unit comes from the refill, whose reminder time it does not change.
    if (amount != 1) AddNotificationOfFullBarrel(true);
    return self.Energy();
}

void GameEnergy::SaveEnergy() { Progress::gameEnergy().energy = Energy(); }

// Reading.

bool GameEnergy::isEnoughForRace() { return GetEnergy() >= instance().energyConfig.eachStart; }
bool GameEnergy::isEnoughForEndless() { return GetEnergy() >= instance().energyConfig.eachStartEndless; }

bool GameEnergy::isEnergyFull() {
    const cBarrel& b = instance().barrel;
    return b.maxVolume <= b.Volume();
}

int GameEnergy::GetEnergy() { return instance().Energy(); }
int GameEnergy::GetMaximum() { return instance().energyConfig.maximum; }
float GameEnergy::GetRestoreTime() { return instance().restoreTime; }
double GameEnergy::GetTotalTime() { return Seconds(instance().timeSpan).count(); }
const std::vector<int>& GameEnergy::Values() { return instance().energyConfig.values; }
const std::vector<int>& GameEnergy::Prices() { return instance().energyConfig.prices; }
const std::string& GameEnergy::NextFuelTimer() { return instance().FuelTimer; }

int GameEnergy::Energy() const { return saturating::FromReal(barrel.Volume()); }
void GameEnergy::SetEnergy(int value) { barrel.SetVolume(static_cast<float>(value)); }

// The refill clock.

engine::DateTime GameEnergy::lastAddedDate() {
    if (p_lastDate != engine::DateTime::min()) return p_lastDate;
    std::string& stored = Progress::gameEnergy().lastAddedDate;
    if (stored.size() < dateFormat.size()) stored.clear();
    if (stored.empty()) {
        // First start, or after a reset: a full barrel, counted from now.
        p_lastDate = Now();
        barrel.SetVolume(std::trunc(barrel.maxVolume));
        SaveEnergy();
        return p_lastDate;
    }
    if (std::optional<engine::DateTime> parsed = fuel_clock_text::Parse(stored)) {
        // A clock older than any refill needs counts as that old: nanoseconds from it to now could overflow.
        p_lastDate = std::max(*parsed, OldestCounted(Now()));
        return p_lastDate;
    }
    // A damaged clock grants nothing: the barrel keeps its content and counting starts again now.
    engine::Log::Warning("fuel store: the stored refill clock \"{}\" cannot be read; counting starts again now",
                         engine::LogClip(stored));
    SetLastAddedDate(Now());
    clockRestarted_ = true;
    return p_lastDate;
}

void GameEnergy::SetLastAddedDate(engine::DateTime date) {
    Progress::gameEnergy().lastAddedDate = fuel_clock_text::Format(date);
    p_lastDate = date;
}

engine::DateTime GameEnergy::nextFullBarrel() {
    const engine::DateTime now = Now();
    const double missing = static_cast<double>(barrel.maxVolume - barrel.Volume());
    // A barrel over its maximum (a total near the integer maximum) is full now; no wait is longer
    // than a clock can hold.
    const double left = std::clamp(restoreTime * missing - Seconds(now - lastAddedDate()).count(), 0.0,
                                   Seconds(kLongestCounted).count());
    return now + std::chrono::duration_cast<engine::WallClock::duration>(Seconds(left));
}

void GameEnergy::AddNotificationOfFullBarrel(bool changed) {
    GameEnergy& self = instance();
    if (changed) {
        const engine::DateTime now = Now();
        self.SetLastAddedDate(now - (now - self.lastAddedDate()));
    }
    Progress::Notifications& filed = Progress::notifications();
    ProgressOutlets* outlets = ProgressOutlets::current();
    if (outlets) outlets->ClearNotification(filed.GetNotificationId(notificationName));
    filed.Remove(notificationName);

    const double left = Seconds(self.nextFullBarrel() - Now()).count();
    if (left <= 0 || isEnergyFull() || !outlets) return;
    const int id = outlets->ScheduleLocalNotification(
        kFullBarrelNotificationId, "Dustrun",
        engine::Engine::Get().localization().Get("Your fuel has refilled in Dustrun. Let's go race!"), saturating::FromReal(left));
    filed.Add(id, std::string(notificationName));
}

// The frame.

void GameEnergy::Update() {
    if (engine::FindSingleton<GameEnergy>() != this) return;
    if (!engine::IsOrdinaryDateTime(Now())) {
        // A device clock set beyond the years a date can hold reads as the bound: it measures nothing.
        if (!std::exchange(clockPinnedReported_, true))
            engine::Log::Warning("fuel store: the device's clock is outside the years 1678 to 2262; no fuel is counted");
        return;
    }
    clockPinnedReported_ = false;
    lastAddedDate();  // an empty stored clock fills the barrel here
    bool restarted = std::exchange(clockRestarted_, false);
    if (isEnergyFull()) return;

    const engine::DateTime now = Now();
    if (lastAddedDate() > now) {
        // The device's time went back: the time in between grants nothing.
        engine::Log::Warning("fuel store: the refill clock is ahead of the device's time; counting starts again now");
        SetLastAddedDate(now);
        restarted = true;
    }
    if (restarted) AddNotificationOfFullBarrel(false);
    // A clock kept from a stretch at the first date a clock can hold is as old as is counted.
    timeSpan = now - std::max(lastAddedDate(), OldestCounted(now));
    const double elapsed = Seconds(timeSpan).count();
    if (elapsed - restoreTime > 0) {
        int units = saturating::FromReal(elapsed / restoreTime);
        if (barrel.Volume() + static_cast<float>(units) > barrel.maxVolume)
            units = static_cast<int>(barrel.maxVolume) - static_cast<int>(barrel.Volume());
        // The clock moves first, so the reminder is counted from this moment, not from before the time away.
        SetLastAddedDate(now);
        AddFuel(units);
    }

    const double left = std::max(0.0, std::trunc(restoreTime - elapsed));
    const long long whole = static_cast<long long>(left);
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60 % 60, whole % 60);
    FuelTimer.assign(text, 5);
}

void GameEnergy::LateUpdate() {
    if (engine::FindSingleton<GameEnergy>() != this) return;
    if (!showEnergy && !readout_) return;
    if (!readout_) readout_ = FuelReadout::Create(gameObject());
    engine::GameObject& overlay = readout_->gameObject();
    if (overlay.activeSelf() != showEnergy) overlay.SetActive(showEnergy);
}
