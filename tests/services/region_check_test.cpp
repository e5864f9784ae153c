#include "services/region_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(RegionCheckTest, NoAddressOrNoAnswerFails) {
    RegionCheck none("", 2000);
    EXPECT_EQ(none.state(), RegionCheck::State::Failed) << "nothing to ask: failed at once";

    // A closed port on this machine: refused, as an offline request is.
    RegionCheck refused("http://127.0.0.1:1/", 2000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (refused.state() == RegionCheck::State::Pending && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(refused.state(), RegionCheck::State::Failed);
}

}  // namespace
