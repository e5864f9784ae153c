// Multicast callbacks. Handlers may add or remove handlers while the event is being raised.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        EventToken token = ++lastToken_;
        entries_.push_back({token, std::move(handler)});
        return token;
    }
    void Remove(EventToken token) {
        for (auto& e : entries_)
            if (e.token == token) e.handler = nullptr;
        dirty_ = true;
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.handler = nullptr;
        dirty_ = true;
        if (raising_ == 0) Compact();
    }
    void Raise(Args... args) {
        ++raising_;
        // Handlers added during the raise wait for the next one.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (entries_[i].handler) entries_[i].handler(args...);
        if (--raising_ == 0 && dirty_) Compact();
    }
    void operator()(Args... args) { Raise(args...); }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e.handler ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        dirty_ = false;
    }
    std::vector<Entry> entries_;
    EventToken lastToken_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
