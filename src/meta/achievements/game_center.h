// The achievement table and its unlock rules, and the two leaderboards. A family check unlocks
// every tier whose threshold the running total has reached (repeats are ignored by the service).
#pragma once

#include <array>
#include <span>
#include <string_view>

// Holds the tables as plain members and keeps no record of progress: the callers bring the totals.
// Each check therefore reports every reached tier again, not just the newest one.
class GameCenter {
public:
    // The threshold is inclusive: a total equal to it unlocks the tier.
    struct Achievement {
        std::string_view id;
        long long threshold;
    };

    // A family by the name its captions are keyed by ("DESTROYER" → "ACH_DESTROYER").
    struct Family {
        std::string_view name;
        // A view of one of the arrays below, not a copy, so it is valid only while the
        // `GameCenter` it came from lives.
        std::span<const Achievement> tiers;
    };

    static GameCenter& Instance();

    // In this and the following tables the thresholds must rise from left to right, because
    // `CheckFamily` stops at the first one above the total.
    std::array<Achievement, 3> DESTROYER{{{"ach_destroyer_1", 100}, {"ach_destroyer_2", 1000}, {"ach_destroyer_3", 10000}}};
    std::array<Achievement, 5> JUGGERNAUT{{{"ach_juggernaut_1", 1},
                                           {"ach_juggernaut_2", 2},
                                           {"ach_juggernaut_3", 3},
                                           {"ach_juggernaut_4", 4},
                                           {"ach_juggernaut_5", 5}}};
    std::array<Achievement, 3> GUNNER{{{"ach_gunner_1", 50}, {"ach_gunner_2", 500}, {"ach_gunner_3", 5000}}};
    std::array<Achievement, 3> EXTERMINATOR{{{"ach_exterminator_1", 5}, {"ach_exterminator_2", 50}, {"ach_exterminator_3", 500}}};
    std::array<Achievement, 3> MAGNAT{{{"ach_magnat_1", 1000}, {"ach_magnat_2", 10000}, {"ach_magnat_3", 100000}}};
    std::array<Achievement, 1> EXPLORER{{{"ach_explorer", 100}}};
    std::array<Achievement, 1> QUARTERMASTER{{{"ach_quartermaster", 20}}};
    std::array<Achievement, 3> MECHANIC{{{"ach_mechanic_1", 5}, {"ach_mechanic_2", 15}, {"ach_mechanic_3", 25}}};
    // Thresholds are in thousands of distance, since `CheckDriver` divides first. A distance of
    // 9999 gives 9 and unlocks nothing, while 10000 gives 10 and unlocks the first tier.
    std::array<Achievement, 3> DRIVER{{{"ach_driver_1", 10}, {"ach_driver_2", 100}, {"ach_driver_3", 1000}}};
    std::array<Achievement, 1> TIMEKILLER{{{"ach_timekiller", 3}}};
    std::array<Achievement, 1> IMPREGNABLE{{{"ach_impregnable", 15}}};
    std::array<Achievement, 3> DUDE{{{"ach_dude_1", 5}, {"ach_dude_2", 15}, {"ach_dude_3", 25}}};

    static constexpr std::string_view LEADERBOARD_HIGHSCORES_ID = "board_highscores";
    static constexpr std::string_view LEADERBOARD_DISTANCE_ID = "board_distance";

    // The twelve families in the order the achievements screen lists them.
    std::array<Family, 12> Families() const {
        // A new family needs a line here and a larger array size, besides its table and its check.
        // The names must match the caption keys.
        return {{{"DESTROYER", DESTROYER}, {"JUGGERNAUT", JUGGERNAUT}, {"GUNNER", GUNNER},
                 {"EXTERMINATOR", EXTERMINATOR}, {"MAGNAT", MAGNAT}, {"EXPLORER", EXPLORER},
                 {"QUARTERMASTER", QUARTERMASTER}, {"MECHANIC", MECHANIC}, {"DRIVER", DRIVER},
                 {"TIMEKILLER", TIMEKILLER}, {"IMPREGNABLE", IMPREGNABLE}, {"DUDE", DUDE}}};
    }

    // Signs in through `AchievementsManager::Connect`, which may raise its events before this
    // returns.
    void Init();
    void ShowAchievements();
    void ShowLeaderBoards();

    // `n` is the total so far, not the amount just added: two calls with 60 do not reach 100.
    void CheckDestroyer(long long n) { CheckFamily(DESTROYER, n); }
    void CheckJuggernaut(long long n) { CheckFamily(JUGGERNAUT, n); }
    void CheckGunner(long long n) { CheckFamily(GUNNER, n); }
    void CheckExterminator(long long n) { CheckFamily(EXTERMINATOR, n); }
    void CheckMagnat(long long n) { CheckFamily(MAGNAT, n); }
    void CheckExplorer(long long n) { CheckFamily(EXPLORER, n); }
    void CheckQuartermaster(long long n) { CheckFamily(QUARTERMASTER, n); }
    void CheckMechanic(long long n) { CheckFamily(MECHANIC, n); }
    // The ride distance counts in whole thousands.
    void CheckDriver(long long n) { CheckFamily(DRIVER, n / 1000); }
    void CheckTimekiller(long long n) { CheckFamily(TIMEKILLER, n); }
    void CheckImpregnable(long long n) { CheckFamily(IMPREGNABLE, n); }
    void CheckDude(long long n) { CheckFamily(DUDE, n); }

    void SubmitScore(long long score);
    void SubmitDistance(long long distance);
    void ResetAllAchievements();
    void ResetAllLeaderboards();
    // Reports one achievement by its id with the given value, without looking at the tables or
    // thresholds.
    void OpenAch(std::string_view id, double value);

private:
    static void CheckFamily(std::span<const Achievement> tiers, long long n);
};
