// Coin prices of the fuel packs, the fuel rules and the first social-login reward: an authored
// settings object ("PriceConfigSettings" under the settings assets), loaded once.
#pragma once

#include <string>
#include <string_view>

struct PriceConfig {
    static constexpr std::string_view kTypeName = "PriceConfig";
    static constexpr std::string_view kAssetName = "settings/PriceConfigSettings";

    struct Energy {
        static constexpr std::string_view kTypeName = "PriceConfig+Energy";
        // Fuel in each of the four coin-priced packs, and their prices in coins.
        int fuelPack1 = 0;
        int fuelPack2 = 0;
        int fuelPack3 = 0;
        int fuelPack4 = 0;
        int fuelPack1Price = 0;
        int fuelPack2Price = 0;
        int fuelPack3Price = 0;
        int fuelPack4Price = 0;
        // Savings labels.
        std::string fuelPack2Benefit;
        std::string fuelPack3Benefit;
        std::string fuelPack4Benefit;
        // Fuel taken by a campaign race and by an endless run.
        int eachStart = 0;
        int eachStartEndless = 0;
        // Minutes per restored unit.
        int restoreTime = 0;
        int maxValue = 0;

        template <class V>
        void Visit(V& v) {
            v("fuelPack1", fuelPack1);
            v("fuelPack2", fuelPack2);
            v("fuelPack3", fuelPack3);
            v("fuelPack4", fuelPack4);
            v("fuelPack1Price", fuelPack1Price);
            v("fuelPack2Price", fuelPack2Price);
            v("fuelPack3Price", fuelPack3Price);
            v("fuelPack4Price", fuelPack4Price);
            v("fuelPack2Benefit", fuelPack2Benefit);
            v("fuelPack3Benefit", fuelPack3Benefit);
            v("fuelPack4Benefit", fuelPack4Benefit);
            v("eachStart", eachStart);
            v("eachStartEndless", eachStartEndless);
            v("restoreTime", restoreTime);
            v("maxValue", maxValue);
        }
    };

    struct Facebook {
        static constexpr std::string_view kTypeName = "PriceConfig+Facebook";
        // Shown in front of the reward amount.
        std::string amountPrefix;
        // Coins for the first social login.
        int FirstLoginReward = 0;

        template <class V>
        void Visit(V& v) {
            v("amountPrefix", amountPrefix);
            v("FirstLoginReward", FirstLoginReward);
        }
    };

    Energy energy;
    Facebook facebook;

    // Loaded on first use; an empty one (zeros and empty texts) when the asset is missing.
    static PriceConfig& instance();

    template <class V>
    void Visit(V& v) {
        v("energy", energy);
        v("facebook", facebook);
    }
};
