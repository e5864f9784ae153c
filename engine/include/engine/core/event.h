// Multicast callbacks. Handlers may add or remove handlers while the event is being raised.
// A handler lives as long as the event (Add), or as long as the Subscription that Subscribe
// returns: a listener that may go first keeps its subscriptions as members, and they end with it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

// What a subscription needs of its event, whatever the event's arguments.
class HandlerList {
public:
    virtual ~HandlerList() = default;
    virtual void Remove(std::uint64_t token) = 0;
};

}  // namespace detail

// Ends its handler when it goes (or at End); harmless once the event has gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::HandlerList> list, std::uint64_t token) : list_(std::move(list)), token_(token) {}
    ~Subscription() { End(); }
    Subscription(Subscription&& other) noexcept : list_(std::move(other.list_)), token_(std::exchange(other.token_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            list_ = std::move(other.list_);
            token_ = std::exchange(other.token_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void End() {
        if (token_ == 0) return;
        if (auto list = list_.lock()) list->Remove(token_);
        list_.reset();
        token_ = 0;
    }
    bool active() const { return token_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<detail::HandlerList> list_;
    std::uint64_t token_ = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // For a handler that goes with the event's owner (a view's own button, a component's own event).
    void Add(Handler handler) { List().Add(std::move(handler)); }
    // For a listener that may go before the event: the handler ends with the subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t token = List().Add(std::move(handler));
        return Subscription(list_, token);
    }
    void Clear() {
        if (list_) list_->Clear();
    }
    void Raise(Args... args) {
        if (!list_) return;
        // Held for the raise: a handler may clear or replace the event's handlers.
        std::shared_ptr<Handlers> list = list_;
        list->Raise(args...);
    }
    void operator()(Args... args) { Raise(args...); }
    std::size_t Count() const { return list_ ? list_->Count() : 0; }

private:
    class Handlers final : public detail::HandlerList {
    public:
        std::uint64_t Add(Handler handler) {
            const std::uint64_t token = ++lastToken_;
            entries_.push_back({token, std::move(handler), true});
            return token;
        }
        void Remove(std::uint64_t token) override {
            for (auto& e : entries_)
                if (e.token == token) e.live = false;
            Ended();
        }
        void Clear() {
            for (auto& e : entries_) e.live = false;
            Ended();
        }
        void Raise(Args... args) {
            ++raising_;
            // Handlers added during the raise wait for the next one.
            const std::size_t count = entries_.size();
            for (std::size_t i = 0; i < count; ++i)
                if (entries_[i].live) entries_[i].handler(args...);
            if (--raising_ == 0 && dirty_) Compact();
        }
        std::size_t Count() const {
            std::size_t n = 0;
            for (auto& e : entries_) n += e.live ? 1 : 0;
            return n;
        }

    private:
        struct Entry {
            std::uint64_t token;
            Handler handler;
            bool live;
        };
        // A handler that ends while it runs is only freed once the raise is over.
        void Ended() {
            dirty_ = true;
            if (raising_ == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries_, [](const Entry& e) { return !e.live; });
            dirty_ = false;
        }
        // A deque: a handler that adds handlers must not move the one running.
        std::deque<Entry> entries_;
        std::uint64_t lastToken_ = 0;
        int raising_ = 0;
        bool dirty_ = false;
    };

    Handlers& List() {
        if (!list_) list_ = std::make_shared<Handlers>();
        return *list_;
    }

    std::shared_ptr<Handlers> list_;
};

}  // namespace engine
