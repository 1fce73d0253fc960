#pragma once

#include "kits/rx/Subscribers.hpp"

#include <utility>

namespace kits::rx {

// A value that is always there: a new subscriber gets the current value at once, then every value
// accepted later (an equal value included). It never completes or fails.
template <typename T> class BehaviorRelay {
public:
    explicit BehaviorRelay(T initial) : value_(std::move(initial)) {}
    BehaviorRelay(const BehaviorRelay&) = delete;
    BehaviorRelay& operator=(const BehaviorRelay&) = delete;

    const T& value() const { return value_; }

    void accept(T value) {
        value_ = std::move(value);
        const T delivered = value_; // a subscriber may accept again while this one is delivered
        subscribers_.deliver(delivered);
    }

    Disposable subscribe(typename Subscribers<T>::Handler handler) {
        const T current = value_;
        auto disposable = subscribers_.add(handler);
        handler(current);
        return disposable;
    }

    std::size_t subscriberCount() const { return subscribers_.count(); }

private:
    T value_;
    Subscribers<T> subscribers_;
};

} // namespace kits::rx
