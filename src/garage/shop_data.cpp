/*
 * Looks up prices with the index and sign checked, and logs the gaps that leave something
 * unsellable.
 */
#include "garage/shop_data.h"

#include "engine/core/log.h"

#include <string>

int GarageShopData::PriceAt(const std::vector<int>& prices, int index) {
    if (index < 0 || index >= static_cast<int>(prices.size())) return kNoPrice;
    // Folding negatives into kNoPrice lets callers compare with ==.
    return prices[static_cast<std::size_t>(index)] < 0 ? kNoPrice : prices[static_cast<std::size_t>(index)];
}

void GarageShopData::ReportMissing(std::string_view resourceName) const {
    // Fields runs this once per array; {100, -1, 300} logs "1, 3, 4".
    auto check = [&](std::string_view name, const std::vector<int>& prices) {
        std::string missing;
        for (int i = 0; i < 5; ++i)
            if (PriceAt(prices, i) == kNoPrice) missing += (missing.empty() ? "" : ", ") + std::to_string(i);
        if (!missing.empty())
            engine::Log::Error("Garage: \"{}\" has no price of \"{}\" at {}; not for sale", resourceName, name, missing);
    };
    Fields(*this, check);
}
