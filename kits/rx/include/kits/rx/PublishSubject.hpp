#pragma once

#include "kits/rx/Subscribers.hpp"

#include <functional>
#include <utility>

namespace kits::rx {

// Delivers the values written after a subscription, nothing from before. `onCompleted()` ends the
// subject: its subscribers hear of it once, later values are dropped, and a late subscriber hears
// of the completion at once.
template <typename T> class PublishSubject {
public:
    PublishSubject() = default;
    PublishSubject(const PublishSubject&) = delete;
    PublishSubject& operator=(const PublishSubject&) = delete;

    void onNext(const T& value) {
        if (!completed_) {
            values_.deliver(value);
        }
    }

    void onCompleted() {
        if (completed_) {
            return;
        }
        completed_ = true;
        values_.clear();
        completions_.deliver(true);
        completions_.clear();
    }

    bool isCompleted() const { return completed_; }

    Disposable subscribe(typename Subscribers<T>::Handler onValue, std::function<void()> onComplete = {}) {
        if (completed_) {
            if (onComplete) {
                onComplete();
            }
            return Disposable();
        }
        auto valueSubscription = values_.add(std::move(onValue));
        if (!onComplete) {
            return valueSubscription;
        }
        auto completionSubscription = completions_.add([onComplete](const bool&) { onComplete(); });
        auto both = std::make_shared<std::pair<Disposable, Disposable>>(std::move(valueSubscription),
                                                                        std::move(completionSubscription));
        return Disposable([both] {
            both->first.dispose();
            both->second.dispose();
        });
    }

    std::size_t subscriberCount() const { return values_.count(); }

private:
    Subscribers<T> values_;
    Subscribers<bool> completions_;
    bool completed_ = false;
};

} // namespace kits::rx
