/*
 * Ties subscriptions to the lifetime of a bag, into which each Disposable moves itself.
 */
#pragma once

#include "kits/rx/Disposable.hpp"

#include <vector>

namespace kits::rx {

// Holds subscriptions and ends them, newest first, when it is destroyed or emptied.
class DisposeBag {
public:
    DisposeBag() = default;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    ~DisposeBag() { disposeAll(); }

    void insert(Disposable disposable) { items_.push_back(std::move(disposable)); }
    void disposeAll() {
        while (!items_.empty()) {
            // Taken off the list before it ends, so a callback that touches the bag finds the
            // vector consistent.
            Disposable last = std::move(items_.back());
            items_.pop_back();
            last.dispose();
        }
    }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
};

inline void Disposable::disposed(DisposeBag& bag) {
    // Leaves the caller's Disposable empty, so destroying it ends nothing.
    bag.insert(std::move(*this));
}

} // namespace kits::rx
