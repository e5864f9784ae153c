/*
 * Maps a stored vehicle id or a button's name to an item index, with -1 for no match.
 */
#include "garage/premium_items.h"

#include <charconv>

namespace {

constexpr int kLegacyRaptorId = 5;

}  // namespace

int PremiumItemOfVehicle(int activeCar) {
    if (activeCar == kLegacyRaptorId) return kPremiumRaptor;
    // The test for a positive id keeps the base vehicle, 0, from matching the super gun, whose
    // vehicle is also 0.
    for (int item = 0; item < static_cast<int>(kPremiumItems.size()); ++item)
        if (kPremiumItems[static_cast<std::size_t>(item)].vehicle == activeCar && activeCar > 0) return item;
    return -1;
}

int PremiumItemOfName(std::string_view name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Parsing stops at the first non-digit, so the end check refuses "2a".
    if (error != std::errc{} || end != name.data() + name.size()) return -1;
    return number >= 1 && number <= static_cast<int>(kPremiumItems.size()) ? number - 1 : -1;
}
