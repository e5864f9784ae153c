// The cross-promotion plug-in of a desktop build: the maker's other games have no promotions to
// download here, so no video is ever ready and the advertising facade goes its own way.
#pragma once

#include "services/cross_promo_plugin.h"

class LocalCrossPromoPlugin final : public CrossPromoPlugin {
public:
    static constexpr int kShowRate = 2;

    void Init(const std::string&, const std::string&) override {}
    int ShowRate() const override { return kShowRate; }
    bool IsReadyVideo() const override { return false; }
    void SetInterTrue() override {}
    void SetInterFalse() override {}
    void Load() override {}
    void Call() override {}
};
