/*
 * Forwards values to a private subject and offers no way to complete it.
 */
#pragma once

#include "kits/rx/PublishSubject.hpp"

namespace kits::rx {

// A publish subject that never completes.
template <typename T> class PublishRelay {
public:
    void accept(const T& value) { subject_.onNext(value); }
    Disposable subscribe(typename Subscribers<T>::Handler handler) {
        // No completion handler is passed, as none would ever be called.
        return subject_.subscribe(std::move(handler));
    }
    std::size_t subscriberCount() const { return subject_.subscriberCount(); }

private:
    PublishSubject<T> subject_;
};

} // namespace kits::rx
