// Multicast events: handlers run synchronously in subscription order.
// Unsubscribing (also from inside a handler) is safe: a removed handler is not called again,
// and a handler added during a raise first runs on the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Handlers belong to the event that holds them; copying an owner must not copy its listeners.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    SubscriptionId Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{++_nextId, std::move(handler), true});
        _slots.push_back(slot);
        return slot->id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto& slot : _slots) {
            if (slot->id == id) slot->alive = false;
        }
        if (_raising == 0) Compact();
    }

    void Clear() {
        for (auto& slot : _slots) slot->alive = false;
        if (_raising == 0) _slots.clear();
    }

    void Invoke(Args... args) {
        if (_slots.empty()) return;
        // A snapshot keeps iteration valid while handlers subscribe or unsubscribe.
        auto snapshot = _slots;
        ++_raising;
        for (auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
        --_raising;
        if (_raising == 0) Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& slot : _slots) n += slot->alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        SubscriptionId id;
        Handler handler;
        bool alive;
    };

    void Compact() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    SubscriptionId _nextId = 0;
    int _raising = 0;
};

}  // namespace engine
