#include "progress_fixture.h"

#include "progress/config_settings.h"
#include "progress/price_config.h"

namespace {

class SettingsObjectsTest : public ProgressTest {
protected:
    // Asset roots that hold none of the settings.
    void WithoutAssets() { engine().assets() = engine::Assets({DataDir()}); }
};

TEST_F(SettingsObjectsTest, MissingPriceSettingsAreAllZerosAndEmptyTexts) {
    WithoutAssets();
    const PriceConfig& prices = PriceConfig::instance();
    EXPECT_EQ(prices.energy.fuelPack1, 0);
    EXPECT_EQ(prices.energy.fuelPack4Price, 0);
    EXPECT_EQ(prices.energy.fuelPack3Benefit, "");
    EXPECT_EQ(prices.energy.eachStart, 0);
    EXPECT_EQ(prices.energy.maxValue, 0);
    EXPECT_EQ(prices.facebook.amountPrefix, "");
    EXPECT_EQ(prices.facebook.FirstLoginReward, 0);
    EXPECT_TRUE(log_.Contains("PriceConfigSettings"));

    EXPECT_FALSE(ConfigSettings::Instance().useCache);
    EXPECT_FALSE(ConfigSettings::Instance().httpAddress.empty());
}

TEST_F(SettingsObjectsTest, ShippedSettingsLoadOnceAndStay) {
    const ConfigSettings& settings = ConfigSettings::Instance();
    EXPECT_FALSE(settings.useCache);
    EXPECT_EQ(settings.password, "") << "no password ships";

    PriceConfig& prices = PriceConfig::instance();
    EXPECT_GT(prices.energy.fuelPack1, 0);
    EXPECT_LT(prices.energy.fuelPack1, prices.energy.fuelPack4);
    EXPECT_GT(prices.energy.eachStartEndless, 0);
    EXPECT_GT(prices.facebook.FirstLoginReward, 0);
    prices.energy.eachStart = 99;
    WithoutAssets();
    EXPECT_EQ(PriceConfig::instance().energy.eachStart, 99) << "held for the process, not loaded again";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

}  // namespace
