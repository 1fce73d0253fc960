#pragma once

#include <functional>
#include <utility>

namespace kits::rx {

class DisposeBag;

// One subscription. Ending it (dispose(), or destroying the last owner) stops its deliveries;
// ending it twice does nothing. Move-only.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}
    Disposable(Disposable&& other) noexcept : onDispose_(std::exchange(other.onDispose_, {})) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            dispose();
            onDispose_ = std::exchange(other.onDispose_, {});
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { dispose(); }

    void dispose() {
        if (auto end = std::exchange(onDispose_, {})) {
            end();
        }
    }
    bool isDisposed() const { return !onDispose_; }

    // Hands the subscription to `bag`, which ends it when the bag goes.
    void disposed(DisposeBag& bag);

private:
    std::function<void()> onDispose_;
};

} // namespace kits::rx
