#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Keeps one key-value observation alive; destroying or invalidating it ends the observation.
class KeyValueObservation {
public:
    KeyValueObservation() = default;
    explicit KeyValueObservation(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~KeyValueObservation() { invalidate(); }
    KeyValueObservation(KeyValueObservation&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    KeyValueObservation& operator=(KeyValueObservation&& other) noexcept {
        if (this != &other) {
            invalidate();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    KeyValueObservation(const KeyValueObservation&) = delete;
    KeyValueObservation& operator=(const KeyValueObservation&) = delete;

    void invalidate() {
        if (auto cancel = std::exchange(cancel_, {})) {
            cancel();
        }
    }
    bool isValid() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// A property that can be observed: observers are told of every change, synchronously, in the
// order they were added. An observer may end observations (its own included) while it is told.
template <class T> class ObservedValue {
public:
    using Block = std::function<void(const T&)>;

    explicit ObservedValue(T initial = T{}) : value_(std::move(initial)) {}

    const T& get() const { return value_; }

    // Stores the value and tells the observers when it changed.
    void set(T value) {
        if (value == value_) {
            return;
        }
        value_ = std::move(value);
        notify();
    }

    // `initial`: the block also gets the current value at once.
    [[nodiscard]] KeyValueObservation observe(Block block, bool initial = false) {
        const std::uint64_t id = ++registry_->last;
        registry_->blocks[id] = std::make_shared<Block>(std::move(block));
        if (initial) {
            auto copy = registry_->blocks[id];
            (*copy)(value_);
        }
        std::weak_ptr<Registry> weak = registry_;
        return KeyValueObservation([weak, id] {
            if (auto registry = weak.lock()) {
                registry->blocks.erase(id);
            }
        });
    }

    std::size_t observerCount() const { return registry_->blocks.size(); }

private:
    struct Registry {
        std::uint64_t last = 0;
        std::map<std::uint64_t, std::shared_ptr<Block>> blocks;
    };

    void notify() {
        std::vector<std::pair<std::uint64_t, std::shared_ptr<Block>>> blocks(registry_->blocks.begin(),
                                                                             registry_->blocks.end());
        auto keep = registry_;
        const T value = value_;
        for (auto& [id, block] : blocks) {
            if (keep->blocks.count(id) != 0) {
                (*block)(value);
            }
        }
    }

    T value_;
    std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

} // namespace platform
