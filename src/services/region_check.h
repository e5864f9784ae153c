// Whether a public IP-geolocation service can be reached, asked on a thread of its own so that
// nothing waits on it: the frame reads the answer when it is there. The answer's body is not read.
#pragma once

#include <atomic>
#include <memory>
#include <string>

class RegionCheck {
public:
    enum class State { Pending, Reached, Failed };

    // Starts the request at once; an empty address fails at once, without a thread.
    RegionCheck(const std::string& address, int timeoutMs);
    // The request runs on to its timeout on its own; its answer is dropped.
    ~RegionCheck() = default;
    RegionCheck(const RegionCheck&) = delete;
    RegionCheck& operator=(const RegionCheck&) = delete;

    State state() const { return state_->load(std::memory_order_acquire); }

private:
    std::shared_ptr<std::atomic<State>> state_;
};
