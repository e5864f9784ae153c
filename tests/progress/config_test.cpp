/*
 * Checks how named XML data files become typed records. Config::Load normally reads the shipped
 * file, prefers a copy in the data folder when the cache is switched on, and falls back to
 * defaults with a log line when nothing usable is found. Because such a fallback does not stop the
 * caller, the tests read the captured log as well as the values. The shipped files are also
 * checked for sensible numbers, and partial XML for what it leaves at its defaults.
 */
#include "progress_fixture.h"

#include "progress/car_data.h"
#include "progress/cars_values.h"
#include "progress/config.h"
#include "progress/player_data.h"
#include "progress/player_values.h"
#include "progress/shop_records.h"

#include <fstream>
#include <string>

namespace {

class ConfigTest : public ProgressTest {
protected:

    // Creates the parent folders first, as an output stream does not make them. The stream is a
    // temporary, so the file is flushed and closed when the statement ends and can be loaded on
    // the next line.
    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

// What follows the last slash is the name: a path ending in a slash gives an empty name, and one
// without a slash comes back whole.
TEST_F(ConfigTest, RemoveFolderNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Data/Cars/CarSettings_1", "CarSettings_1"},
        {"CarSettings_1", "CarSettings_1"},
        {"Data/", ""},
        {"/PlayerSettings", "PlayerSettings"},
        {"", ""},
    };
    for (auto [path, name] : cases) EXPECT_EQ(Config::removeFolderNames(path), name) << path;
}

TEST_F(ConfigTest, EveryShippedDataFileLoadsAndTheVehiclesDiffer) {
    // A negative value marks that no car has been read yet, so the first car is not compared with
    // anything.
    float previousSpeed = -1;
    bool speedsDiffer = false;
    for (int car = 0; car < 5; ++car) {
        const auto start = Config::Load<CarsValues::StartData>("CarStartValue_" + std::to_string(car));
        const auto curves = Config::Load<CarData>("CarSettings_" + std::to_string(car));
        EXPECT_GT(start._health.BaseValue, 0) << car;
        EXPECT_GT(start._engine.MaxSpeed, 0) << car;
        EXPECT_GT(start._suspansion.BodyMass, 0) << car;
        EXPECT_GT(start._jump.Power, 0) << car;
        EXPECT_GT(start._rockets.PauseTime, 0) << car;
        EXPECT_FALSE(start._rockets._Rocket.Name.empty()) << car;
        // Neighbouring cars are compared and one difference is enough; two cars may share a top
        // speed.
        speedsDiffer |= previousSpeed >= 0 && previousSpeed != start._engine.MaxSpeed;
        previousSpeed = start._engine.MaxSpeed;
        // Each level is worth buying: more health, damage and ram, a shorter reload.
        float health = start._health.BaseValue, damage = start._rockets._Rocket.dmg;
        float reload = start._rockets.PauseTime, ram = start._health.RamCoefficient;
        // The first level is compared with the car's start values and each later one with the
        // level before it, so an upgrade that equals its predecessor fails too.
        for (int level = 0; level < CarData::kLevels; ++level) {
            EXPECT_GT(curves.Health[level], health) << "car " << car << " armour " << level + 1;
            EXPECT_GT(curves.Launcher[level], damage) << "car " << car << " launcher " << level + 1;
            EXPECT_LT(curves.Reloader[level], reload) << "car " << car << " recharger " << level + 1;
            EXPECT_GT(curves.Ram[level], ram) << "car " << car << " ram " << level + 1;
            EXPECT_LT(curves.Ram[level], 100) << "car " << car << " ram " << level + 1;
            health = curves.Health[level], damage = curves.Launcher[level];
            reload = curves.Reloader[level], ram = curves.Ram[level];
        }
    }
    EXPECT_TRUE(speedsDiffer);

    const auto driver = Config::Load<PlayerValues::PlayerStartData>("PlayerStartValue");
    EXPECT_GT(driver._health.BaseValue, 0);
    EXPECT_GT(driver._bullets._Bullet.magazineCapacity, 0);
    const auto equipment = Config::Load<PlayerData>("PlayerSettings");
    EXPECT_GT(equipment.Jacket, 0);
    // Gun levels count from 1. Levels 1 to 6 exist and 7 gives null, so the pointer is asserted
    // before it is read.
    for (int level = 1; level <= 6; ++level) {
        const PlayerData::Bullet* gun = equipment.GunLevel(level);
        ASSERT_NE(gun, nullptr) << "gun level " << level;
        EXPECT_GT(gun->dmg, 0) << "gun level " << level;
        EXPECT_GT(gun->delay, 0) << "gun level " << level;
    }
    EXPECT_EQ(equipment.GunLevel(7), nullptr);
    // A file that failed to load would have left a warning or error, so this covers each load
    // above, including fields not checked by value.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning) + log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(ConfigTest, MissingOrDamagedFileGivesDefaultsAndOneLogLine) {
    const auto missing = Config::Load<CarData>("CarSettings_9");
    EXPECT_EQ(missing.Health, (std::array<float, 5>{}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Data file \"CarSettings_9\" not found; defaults are used"));

    // The number is not numeric and two elements are never closed. Shipped cars are numbered 0 to
    // 4 here, so 8 can only be found through the root added next.
    WriteFile(DataDir() / "assets" / "data" / "CarStartValue_8.xml", "<StartData><_health><BaseValue>lots</BaseValue>");
    engine().assets().AddRoot(DataDir() / "assets");
    const auto damaged = Config::Load<CarsValues::StartData>("CarStartValue_8");
    EXPECT_EQ(damaged._health.BaseValue, 0.0f);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Data file \"CarStartValue_8\" cannot be read"));
    // One line for each failed load and nothing besides.
    EXPECT_EQ(log_.lines.size(), 2u);
}

TEST_F(ConfigTest, OlderRecordFilesStillRead) {
    GameEnergySettings fuel;
    // Only the fields present in the XML are overwritten: eachStart becomes 7, while the absent
    // maximum keeps its default of 50.
    ASSERT_TRUE(engine::xml::Deserialize("<GameEnergy><eachStart>7</eachStart><values><int>1</int></values></GameEnergy>", fuel));
    EXPECT_EQ(fuel.eachStart, 7);
    EXPECT_EQ(fuel.maximum, 50);
    EXPECT_EQ(fuel.values[0], 1);
    ShopData shop;
    ASSERT_TRUE(engine::xml::Deserialize(engine::xml::Serialize(ShopData{.CarPrice = 900}), shop));
    EXPECT_EQ(shop.CarPrice, 900);
    GameData packs;
    // An empty element still adds an entry, made of defaults.
    EXPECT_TRUE(engine::xml::Deserialize("<GameData><packs><PackData /></packs></GameData>", packs));
    EXPECT_EQ(packs.packs.size(), 1u);
}

TEST_F(ConfigTest, CachedCopyWinsOnlyWhenTheCacheIsOn) {
    ASSERT_TRUE(engine::OpenPreferences(DataDir()));
    // Taken before any copy is written to the data folder, so it is certain to be the shipped
    // value.
    const float shipped = Config::LoadRelease<CarData>("CarSettings_1").Health[0];
    WriteFile(DataDir() / "CarSettings_1.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CarData><Health><float>777</float></Health></CarData>");

    EXPECT_FLOAT_EQ(Config::Load<CarData>("CarSettings_1").Health[0], shipped) << "cache off";
    ConfigSettings::Instance().useCache = true;
    const CarData cached = Config::Load<CarData>("Data/Cars/CarSettings_1");
    EXPECT_FLOAT_EQ(cached.Health[0], 777.0f) << "found by its name without folders";
    // The copy replaces the shipped record rather than being merged over it: its single float
    // fills index 0, and the other levels do not take shipped values.
    EXPECT_FLOAT_EQ(cached.Health[1], 0.0f) << "what the copy leaves out keeps 0";
    EXPECT_FLOAT_EQ(Config::Load<CarData>("CarSettings_2").Health[0],
                    Config::LoadRelease<CarData>("CarSettings_2").Health[0])
        << "no cached copy: the shipped file";

    // Here a copy exists but cannot be parsed; unlike a damaged file without a fallback, it must
    // not yield defaults.
    WriteFile(DataDir() / "CarSettings_3.xml", "not xml");
    EXPECT_FLOAT_EQ(Config::Load<CarData>("CarSettings_3").Health[0],
                    Config::LoadRelease<CarData>("CarSettings_3").Health[0])
        << "a damaged copy: the shipped file";
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "the shipped one is used"));
}

}  // namespace
