#include "meta/friends/idle_thread.h"

#include <pthread.h>
#include <sched.h>

namespace {

// Runs only when the machine has nothing else to do. Refused, the job runs at the normal
// priority, which costs nothing but a little time; the log is the main thread's, so no line.
void LowerOwnPriority() {
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
}

}  // namespace

void IdleThread::Start(Job job) {
    Stop();
    finished_.store(false, std::memory_order_relaxed);
    thread_ = std::jthread([this, job = std::move(job)](std::stop_token stop) {
        LowerOwnPriority();
        job(stop);
        finished_.store(true, std::memory_order_release);
    });
}

void IdleThread::Stop() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
}
