// The records of the player's progress, as plain structs that list their fields once (Visit).
// Standard library only: whoever includes them needs neither the engine nor the XML layer.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game manager is the global `Game`; `Progress` names these through its own aliases.
namespace progress_records {

// The engine's date-time is this same type, so the XML layer writes it as xsd:dateTime.
using DateTime = std::chrono::system_clock::time_point;

struct Game {
    static constexpr std::string_view kTypeName = "Progress+Game";
    std::string GDPRads = "1";
    bool showGDPRads = false;
    bool showAge = false;
    int yourAge = 0;
    int activeCar = 0;
    int currency = 0;
    int candy = 0;
    int energy = 0;
    int boostBerserk = 0;
    int boostRepair = 0;
    int boostRevive = 0;
    int bossLevel = 0;
    std::string lastAddedDate;
    std::string lastVideoWatchedTime;
    std::string lastVideoWatchedTimeGetFuel;
    bool isComicsShowed = false;
    bool isFinalComicsShowed = false;
    bool tripIsEnded = false;
    int StaticEnemyesKilled = 20;
    int RuningEnemyesKilled = 15;
    int FlyingEnemyesKilled = 19;

    template <class V>
    void Visit(V& v) {
        v("GDPRads", GDPRads);
        v("showGDPRads", showGDPRads);
        v("showAge", showAge);
        v("yourAge", yourAge);
        v("activeCar", activeCar);
        v("currency", currency);
        v("candy", candy);
        v("energy", energy);
        v("boostBerserk", boostBerserk);
        v("boostRepair", boostRepair);
        v("boostRevive", boostRevive);
        v("bossLevel", bossLevel);
        v("lastAddedDate", lastAddedDate);
        v("lastVideoWatchedTime", lastVideoWatchedTime);
        v("lastVideoWatchedTimeGetFuel", lastVideoWatchedTimeGetFuel);
        v("isComicsShowed", isComicsShowed);
        v("isFinalComicsShowed", isFinalComicsShowed);
        v("tripIsEnded", tripIsEnded);
        v("StaticEnemyesKilled", StaticEnemyesKilled);
        v("RuningEnemyesKilled", RuningEnemyesKilled);
        v("FlyingEnemyesKilled", FlyingEnemyesKilled);
    }
};

// One per vehicle; each level is 0 for none, else 1 to 5.
struct CarUpgrades {
    static constexpr std::string_view kTypeName = "Progress+CarUpgrades";
    int armorActLev = 0;
    int launcherActLev = 0;
    int rechargerActLev = 0;
    int ramActLev = 0;

    template <class V>
    void Visit(V& v) {
        v("armorActLev", armorActLev);
        v("launcherActLev", launcherActLev);
        v("rechargerActLev", rechargerActLev);
        v("ramActLev", ramActLev);
    }
};

// The driver: worn clothes (-1 for none), gun level and clothes owned.
struct PlayerUpgrades {
    static constexpr std::string_view kTypeName = "Progress+PlayerUpgrades";
    int hatActLev = -1;
    int jacketActLev = -1;
    int strapActLev = -1;
    int pantsActLev = -1;
    int shoesActLev = -1;
    int gunActLev = 0;
    std::array<bool, 5> bougthHats{};
    std::array<bool, 5> bougthJackets{};
    std::array<bool, 5> bougthStraps{};
    std::array<bool, 5> bougthPants{};
    std::array<bool, 5> bougthShoes{};

    template <class V>
    void Visit(V& v) {
        v("hatActLev", hatActLev);
        v("jacketActLev", jacketActLev);
        v("strapActLev", strapActLev);
        v("pantsActLev", pantsActLev);
        v("shoesActLev", shoesActLev);
        v("gunActLev", gunActLev);
        v("bougthHats", bougthHats);
        v("bougthJackets", bougthJackets);
        v("bougthStraps", bougthStraps);
        v("bougthPants", bougthPants);
        v("bougthShoes", bougthShoes);
    }
};

struct PremiumItems {
    static constexpr std::string_view kTypeName = "Progress+PremiumItems";
    int activeItem = -1;
    bool superGunEquiped = false;
    // Fixed length: an older stored array of 4 reads as 5, the last one false.
    std::array<bool, 5> boughtItems{};

    template <class V>
    void Visit(V& v) {
        v("activeItem", activeItem);
        v("superGunEquiped", superGunEquiped);
        v("boughtItems", boughtItems);
    }
};

struct LevelInfo {
    static constexpr std::string_view kTypeName = "Progress+LevelInfo";
    bool isOpen = false;
    bool isComplete = false;
    bool isMissionWin = false;
    bool isFirstPlace = false;
    bool isMissionAnimated = false;
    bool isFirstPlaceAnimated = false;
    bool backgroundAnimed = false;

    template <class V>
    void Visit(V& v) {
        v("isOpen", isOpen);
        v("isComplete", isComplete);
        v("isMissionWin", isMissionWin);
        v("isFirstPlace", isFirstPlace);
        v("isMissionAnimated", isMissionAnimated);
        v("isFirstPlaceAnimated", isFirstPlaceAnimated);
        v("backgroundAnimed", backgroundAnimed);
    }
};

struct PackInfo {
    static constexpr std::string_view kTypeName = "Progress+PackInfo";
    bool isOpen = false;
    bool packAnimed = false;
    // Levels by number; an entry is made on first access.
    std::array<std::optional<LevelInfo>, 11> _level{};

    // The active level of the campaign.
    LevelInfo& Level();
    LevelInfo& Level(int i);

    template <class V>
    void Visit(V& v) {
        v("isOpen", isOpen);
        v("packAnimed", packAnimed);
        v("_level", _level);
    }
};

struct Levels {
    static constexpr std::string_view kTypeName = "Progress+Levels";
    static constexpr std::string_view dateFormat = "yyyy.MM.dd";

    // A calendar day on which the garage was opened.
    struct Retention {
        static constexpr std::string_view kTypeName = "Progress+Levels+Retention";
        std::string day;

        // Today's local date, "yyyy.MM.dd".
        void SetToday();
        // Nothing when `day` is not a date of that form.
        std::optional<std::chrono::year_month_day> getDate() const;
        bool isToday() const;

        template <class V>
        void Visit(V& v) {
            v("day", day);
        }
    };

    std::vector<Retention> retention;
    int dayEnded = 0;
    // Midnight of today's UTC date minus 10 days, so the first daily bonus is there at once.
    DateTime TakeDate = DefaultTakeDate();
    std::string Lang;
    std::uint8_t active_pack = 1;
    std::uint8_t active_level = 1;
    int total_starts = 0;
    // Campaign packs by number; an entry is made on first access.
    std::array<std::optional<PackInfo>, 6> _pack{};

    PackInfo& Pack();
    PackInfo& Pack(int p);
    std::uint8_t GetLastAvailablePack();
    std::uint8_t GetLastAvailableLevelInPack(int pack);
    void SetActiveLastAvailable(std::uint8_t& pack, std::uint8_t& level);
    // Once per calendar day: records the day and reports retention to analytics.
    void SendRetention();

    static DateTime DefaultTakeDate();

    template <class V>
    void Visit(V& v) {
        v("retention", retention);
        v("dayEnded", dayEnded);
        v("TakeDate", TakeDate);
        v("Lang", Lang);
        v("active_pack", active_pack);
        v("active_level", active_level);
        v("total_starts", total_starts);
        v("_pack", _pack);
    }
};

struct Review {
    static constexpr std::string_view kTypeName = "Progress+Review";
    bool isWatchingFacebook = false;
    bool isWatchingTwitter = false;
    bool isShareReplay = false;
    bool isTutorialAllreadyShowed = false;

    template <class V>
    void Visit(V& v) {
        v("isWatchingFacebook", isWatchingFacebook);
        v("isWatchingTwitter", isWatchingTwitter);
        v("isShareReplay", isShareReplay);
        v("isTutorialAllreadyShowed", isTutorialAllreadyShowed);
    }
};

struct Settings {
    static constexpr std::string_view kTypeName = "Progress+Settings";
    std::string Version;
    bool SubsYouTube = false;
    bool SubsFaceBook = false;
    bool SubsInstagram = false;
    bool isMusic = true;
    bool isSound = true;
    bool isLeftHanded = true;
    bool isGhost = true;
    bool isTilt = false;

    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("SubsYouTube", SubsYouTube);
        v("SubsFaceBook", SubsFaceBook);
        v("SubsInstagram", SubsInstagram);
        v("isMusic", isMusic);
        v("isSound", isSound);
        v("isLeftHanded", isLeftHanded);
        v("isGhost", isGhost);
        v("isTilt", isTilt);
    }
};

struct Statistics {
    static constexpr std::string_view kTypeName = "Progress+Statistics";
    int obstaclesDestroyed = 0;
    int bossesKilled = 0;
    int rocketsShot = 0;
    int rocketsKill = 0;
    int gunKills = 0;
    int coinsCollected = 0;
    int killsInHouse = 0;
    int boostersUsed = 0;
    int boughtUpgrades = 0;
    int boughtClothes = 0;
    int distanceRide = 0;
    int deathsCount = 0;
    int totalDaysInGame = 0;
    int highscoreLeaderboard = 0;
    // Races started.
    int days = 0;
    std::array<bool, 3> destroyerOpen{};
    std::array<bool, 5> juggernautOpen{};
    std::array<bool, 3> gunnerOpen{};
    std::array<bool, 3> exterminatorOpen{};
    std::array<bool, 3> magnatOpen{};
    std::array<bool, 3> mechanicOpen{};
    std::array<bool, 3> dudeOpen{};
    std::array<bool, 3> driverOpen{};
    bool explorerOpen = false;
    bool quartermasterOpen = false;
    bool impregnableOpen = false;
    bool timekillerOpen = false;
    int bonusesCollected = 0;
    int totalRestarts = 0;
    int distanceRun = 0;
    int distanceMaxReachedPrevious = 0;
    int distanceMaxReached = 0;
    int enemiesKilled = 0;
    // Days played, "yyyy.MM.dd".
    std::vector<std::string> daysInGame;

    // Counts today in if it is new; the number of days played.
    int getTotalDaysInGame();

    template <class V>
    void Visit(V& v) {
        v("obstaclesDestroyed", obstaclesDestroyed);
        v("bossesKilled", bossesKilled);
        v("rocketsShot", rocketsShot);
        v("rocketsKill", rocketsKill);
        v("gunKills", gunKills);
        v("coinsCollected", coinsCollected);
        v("killsInHouse", killsInHouse);
        v("boostersUsed", boostersUsed);
        v("boughtUpgrades", boughtUpgrades);
        v("boughtClothes", boughtClothes);
        v("distanceRide", distanceRide);
        v("deathsCount", deathsCount);
        v("totalDaysInGame", totalDaysInGame);
        v("highscoreLeaderboard", highscoreLeaderboard);
        v("days", days);
        v("destroyerOpen", destroyerOpen);
        v("juggernautOpen", juggernautOpen);
        v("gunnerOpen", gunnerOpen);
        v("exterminatorOpen", exterminatorOpen);
        v("magnatOpen", magnatOpen);
        v("mechanicOpen", mechanicOpen);
        v("dudeOpen", dudeOpen);
        v("driverOpen", driverOpen);
        v("explorerOpen", explorerOpen);
        v("quartermasterOpen", quartermasterOpen);
        v("impregnableOpen", impregnableOpen);
        v("timekillerOpen", timekillerOpen);
        v("bonusesCollected", bonusesCollected);
        v("totalRestarts", totalRestarts);
        v("distanceRun", distanceRun);
        v("distanceMaxReachedPrevious", distanceMaxReachedPrevious);
        v("distanceMaxReached", distanceMaxReached);
        v("enemiesKilled", enemiesKilled);
        v("daysInGame", daysInGame);
    }
};

// The fuel state.
struct EnergyConfig {
    static constexpr std::string_view kTypeName = "Progress+EnergyConfig";
    int energy = 0;
    std::string lastAddedDate;
    std::optional<std::vector<int>> values;
    std::optional<std::vector<int>> prices;
    bool isInfinite = true;

    template <class V>
    void Visit(V& v) {
        v("energy", energy);
        v("lastAddedDate", lastAddedDate);
        v("values", values);
        v("prices", prices);
        v("isInfinite", isInfinite);
    }
};

// Platform ids of scheduled local notifications, filed under names.
struct Notifications {
    static constexpr std::string_view kTypeName = "Progress+Notifications";

    struct Notification {
        static constexpr std::string_view kTypeName = "Progress+Notifications+Notification";
        std::string name;
        int id = 0;

        template <class V>
        void Visit(V& v) {
            v("name", name);
            v("id", id);
        }
    };

    // A working copy, never stored.
    std::vector<Notification> list;
    std::vector<Notification> notifications{Notification{}};

    // Duplicates are allowed.
    void Add(int id, std::string name);
    // Every entry with that id.
    void Remove(int id);
    // Every entry with that name.
    void Remove(std::string_view name);
    // The id of the first entry with that name, or -1.
    int GetNotificationId(std::string_view name);

    template <class V>
    void Visit(V& v) {
        v("notifications", notifications);
    }
};

// Tutorials completed.
struct Tutorial {
    static constexpr std::string_view kTypeName = "Progress+Tutorial";
    bool isRaceShown = false;
    bool isFortuneShown = false;
    bool isGarageShown = false;
    bool isLeaderboardShown = false;
    bool isBoostersShown = false;
    bool isReviveShown = false;

    template <class V>
    void Visit(V& v) {
        v("isRaceShown", isRaceShown);
        v("isFortuneShown", isFortuneShown);
        v("isGarageShown", isGarageShown);
        v("isLeaderboardShown", isLeaderboardShown);
        v("isBoostersShown", isBoostersShown);
        v("isReviveShown", isReviveShown);
    }
};

}  // namespace progress_records
