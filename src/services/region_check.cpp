/*
 * Makes one request on a detached thread and publishes the outcome through a shared atomic. An
 * HTTP error or a timeout counts as a failure just like a lost connection.
 */
#include "services/region_check.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace {

// Returning less than the full byte count would make curl abort the transfer; without a callback
// it would write the body to stdout.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

bool Reachable(const std::string& address, long timeoutMs) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // No signals off the main thread: the timeout must not rely on SIGALRM.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Makes a status of 400 or above return an error instead of CURLE_OK.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result == CURLE_OK;
}

}  // namespace

RegionCheck::RegionCheck(const std::string& address, int timeoutMs)
    : state_(std::make_shared<std::atomic<State>>(State::Pending)) {
    if (address.empty()) {
        state_->store(State::Failed, std::memory_order_release);
        return;
    }
    // Not thread-safe itself: done once, here on the main thread, before any request thread.
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The thread holds its own copies of the address and state pointer, so it can outlive this
    // object.
    std::thread([state = state_, address, timeout = static_cast<long>(timeoutMs)] {
        state->store(Reachable(address, timeout) ? State::Reached : State::Failed, std::memory_order_release);
    }).detach();
}
