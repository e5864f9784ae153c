// One job on a thread of the lowest priority, so that slow answers from an online service never
// hold up a frame. The job gets a stop token and must not touch scene objects: the main thread
// reads what it left once `finished()` is true. Stopping asks the job to end and joins it.
#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

class IdleThread {
public:
    using Job = std::function<void(std::stop_token)>;

    IdleThread() = default;
    ~IdleThread() { Stop(); }
    IdleThread(const IdleThread&) = delete;
    IdleThread& operator=(const IdleThread&) = delete;

    // Stops a job still running first.
    void Start(Job job);
    // The job has returned; what it wrote is visible to the caller from now on.
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // Asks the job to stop and waits for it; nothing to do when none was started.
    void Stop();

private:
    std::jthread thread_;
    std::atomic<bool> finished_{false};
};
