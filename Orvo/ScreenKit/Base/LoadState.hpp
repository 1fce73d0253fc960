#pragma once

#include <string>
#include <utility>
#include <variant>

namespace orvo {

// What a screen shows of data it asks the service for: still loading, the loaded value, or the
// text of the failure. Presenters hand it to their view; the view draws each case one way.
template <class Value> class LoadState {
public:
    static LoadState loading() { return LoadState(Loading{}); }
    static LoadState loaded(Value value) { return LoadState(std::move(value)); }
    static LoadState failed(std::string message) { return LoadState(Failed{std::move(message)}); }

    bool isLoading() const { return std::holds_alternative<Loading>(state_); }
    // The loaded value, or null while loading or after a failure.
    const Value* value() const { return std::get_if<Value>(&state_); }
    // The failure's text, or null while loading or once loaded.
    const std::string* failure() const {
        const auto* failed = std::get_if<Failed>(&state_);
        return failed ? &failed->message : nullptr;
    }

    bool operator==(const LoadState&) const = default;

private:
    struct Loading {
        bool operator==(const Loading&) const = default;
    };
    struct Failed {
        std::string message;
        bool operator==(const Failed&) const = default;
    };

    explicit LoadState(std::variant<Loading, Value, Failed> state) : state_(std::move(state)) {}

    std::variant<Loading, Value, Failed> state_;
};

} // namespace orvo
