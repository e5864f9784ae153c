/*
 * Checks how numbers outside their range are handled in two places: when stored records are
 * loaded, and when counters are added to. The load test plants serialized records in the
 * preference store, drops the singleton and lets the next access read them back. The arithmetic
 * test calls the saturating helpers directly and needs no engine.
 */
#include "progress_fixture.h"

#include "engine/xml/xml.h"
#include "progress/saturating.h"

#include <limits>

namespace {

using ProgressLoadChecksTest = ProgressTest;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST_F(ProgressLoadChecksTest, AVehicleOutsideTheFiveAndANegativeFuelTotalArePutRightWithAWarning) {
    struct Case {
        int activeCar;
        int energy;
        int loadedCar;
        int loadedEnergy;
        int warnings;
    };
    // A bad vehicle index and a negative energy each become 0 with one warning apiece, so {kMax,
    // -3} loads as 0 and 0 with two. An energy of kMax is kept.
    const Case cases[] = {
        {0, 0, 0, 0, 0},       {4, 50, 4, 50, 0},     {5, 10, 0, 10, 1},        {-1, 10, 0, 10, 1},
        {kMax, -3, 0, 0, 2},   {2, kMin, 2, 0, 1},    {kMin, kMax, 0, kMax, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "activeCar " << c.activeCar << ", energy " << c.energy);
        Progress::Game game;
        game.activeCar = c.activeCar;
        Progress::EnergyConfig energy;
        energy.energy = c.energy;
        engine::Preferences().SetString("Progress+Game+p_game", engine::xml::Serialize(game));
        engine::Preferences().SetString("Progress+EnergyConfig+p_gameEnergy", engine::xml::Serialize(energy));
        log_.Clear();
        // The expectations hold only if destroying the old instance does not save its records over
        // the entries just planted.
        DropProgress();
        EXPECT_EQ(Progress::game().activeCar, c.loadedCar);
        EXPECT_EQ(Progress::gameEnergy().energy, c.loadedEnergy);
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), c.warnings);
    }
}

TEST(Saturating, SumsStopAtTheBoundsOfInt) {
    struct Case {
        int counter;
        long long amount;
        int sum;
    };
    // In the row that adds 2147483648 to kMax, the cast comes before the minus because negating
    // kMin as an int would overflow.
    const Case cases[] = {
        {1, 2, 3},
        {kMax, 1, kMax},
        {kMax - 5, 10, kMax},
        {kMin, -1, kMin},
        {0, std::numeric_limits<long long>::max(), kMax},
        {0, std::numeric_limits<long long>::min(), kMin},
        {kMax, -static_cast<long long>(kMin), kMax},
        {-5, 3, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saturating::Add(c.counter, c.amount), c.sum) << c.counter << " + " << c.amount;
        int counter = c.counter;
        saturating::AddTo(counter, c.amount);
        EXPECT_EQ(counter, c.sum);
    }
    // 2147483648.0 is one past kMax. Fractions are cut toward zero, and NaN gives 0.
    EXPECT_EQ(saturating::FromReal(2147483648.0), kMax);
    EXPECT_EQ(saturating::FromReal(-1e30), kMin);
    EXPECT_EQ(saturating::FromReal(-7.9), -7);
    EXPECT_EQ(saturating::FromReal(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
