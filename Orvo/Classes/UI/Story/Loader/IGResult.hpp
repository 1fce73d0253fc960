#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace orvo {

// The story image loader's own failures.
enum class IGError { invalidImageURL, downloadError };

inline std::string describe(IGError error) {
    return error == IGError::invalidImageURL ? "Invalid Image URL" : "Unable to download image";
}

// Why a picture did not load: one of the loader's own errors, or the transfer's error text.
struct IGFailure {
    std::optional<IGError> error;
    std::string localizedDescription;

    static IGFailure of(IGError error) { return {error, describe(error)}; }
    static IGFailure transfer(std::string text) { return {std::nullopt, std::move(text)}; }
    bool operator==(const IGFailure&) const = default;
};

// Success with a value or failure with an error.
template <class T> class IGResult {
public:
    IGResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    IGResult(IGFailure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool isSuccess() const { return state_.index() == 0; }
    const T* value() const { return std::get_if<0>(&state_); }
    const IGFailure* failure() const { return std::get_if<1>(&state_); }

private:
    std::variant<T, IGFailure> state_;
};

} // namespace orvo
