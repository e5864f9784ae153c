// The garage's price table, read from the text resource "shopData": coins for each upgrade by
// its current level, and for each clothes item by its index. A price that the file does not
// give stays negative: that item is not for sale.
#pragma once

#include <string_view>
#include <vector>

struct GarageShopData {
    static constexpr std::string_view kTypeName = "ShopData";
    static constexpr int kNoPrice = -1;
    static constexpr int kEntries = 6;

    std::vector<int> armor = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> launcher = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> recharger = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> ram = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> gun = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> hat = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> jacket = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> strap = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> pants = std::vector<int>(kEntries, kNoPrice);
    std::vector<int> shoes = std::vector<int>(kEntries, kNoPrice);

    template <class V>
    void Visit(V& v) {
        Fields(*this, v);
    }
    // The one field list, for a table that is read (const) as for one that is filled.
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v("armor", self.armor);
        v("launcher", self.launcher);
        v("recharger", self.recharger);
        v("ram", self.ram);
        v("gun", self.gun);
        v("hat", self.hat);
        v("jacket", self.jacket);
        v("strap", self.strap);
        v("pants", self.pants);
        v("shoes", self.shoes);
    }

    // The price at `index` of `prices`; kNoPrice when the table does not give it.
    static int PriceAt(const std::vector<int>& prices, int index);
    // Whether a price can be paid at all (the table gave it).
    static bool ForSale(int price) { return price >= 0; }
    // One error line per array that lacks one of the five prices the garage sells.
    void ReportMissing(std::string_view resourceName) const;
};
