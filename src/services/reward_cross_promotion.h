// What the advertising facade asks of the cross-promotion plug-in before and after the network.
// Each call is true when the plug-in has just started a video of its own; that video ends through
// the facade's crossRewardSuccess or crossCloseCross.
#pragma once

class RewardCrossPromotion {
public:
    virtual ~RewardCrossPromotion() = default;
    virtual bool ShowRewardShowRate() = 0;
    virtual bool ShowRewardForce() = 0;
    virtual bool ShowInterForce() = 0;
};
