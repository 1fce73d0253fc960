#pragma once

#include "kits/rx/Disposable.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kits::rx {

// The subscriber list behind the subjects and relays. Each subscriber carries its own live flag,
// so one that is disposed while a value is being delivered is skipped from then on, and the list
// may change from inside a delivery.
template <typename T> class Subscribers {
public:
    using Handler = std::function<void(const T&)>;

    Disposable add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        entries_->push_back(entry);
        std::weak_ptr<std::vector<std::shared_ptr<Entry>>> list = entries_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable([list, weakEntry] {
            auto target = weakEntry.lock();
            if (!target) {
                return;
            }
            target->live = false;
            if (auto entries = list.lock()) {
                std::erase(*entries, target);
            }
        });
    }

    void deliver(const T& value) const {
        const auto snapshot = *entries_;
        for (const auto& entry : snapshot) {
            if (entry->live) {
                entry->handler(value);
            }
        }
    }

    void clear() {
        for (const auto& entry : *entries_) {
            entry->live = false;
        }
        entries_->clear();
    }

    std::size_t count() const { return entries_->size(); }

private:
    struct Entry {
        Handler handler;
        bool live = true;
    };
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> entries_ =
        std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

} // namespace kits::rx
