#pragma once

#include "kits/json/DecodeError.hpp"

#include <cstdlib>
#include <utility>
#include <variant>

namespace kits::json {

// The outcome of a decode: a value, or the DecodeError that says why there is none.
template <class T> class Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(DecodeError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Precondition: ok(). Reading the value of a failed result ends the process.
    T& value() & { return *checked(); }
    const T& value() const& { return *checked(); }
    T&& value() && { return std::move(*checked()); }

    // Precondition: !ok(). Reading the error of a successful result ends the process.
    const DecodeError& error() const {
        const auto* error = std::get_if<1>(&state_);
        if (error == nullptr) {
            std::abort();
        }
        return *error;
    }

    T& operator*() & { return *checked(); }
    const T& operator*() const& { return *checked(); }
    T* operator->() { return checked(); }
    const T* operator->() const { return checked(); }

private:
    T* checked() {
        auto* value = std::get_if<0>(&state_);
        if (value == nullptr) {
            std::abort();
        }
        return value;
    }
    const T* checked() const { return const_cast<Result*>(this)->checked(); }

    std::variant<T, DecodeError> state_;
};

} // namespace kits::json
