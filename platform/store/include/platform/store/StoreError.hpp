#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace platform {

/// A failure of the store, carried as a value.
struct StoreError {
    enum class Code {
        noStore,           // the container has no loaded store
        notADatabase,      // the store file is not an SQLite database
        corrupt,           // the store file is damaged
        incompatibleModel, // the store file was written for another model
        unknownEntity,     // the model has no entity of that name
        unknownAttribute,  // the entity has no attribute of that name
        invalidValue,      // a value of the wrong kind for its attribute
        io,                // the file system refused
        sqlite,            // any other SQLite failure
    };

    Code code = Code::sqlite;
    std::string description;
    std::map<std::string, std::string> userInfo;

    const std::string& localizedDescription() const { return description; }
    /// The user-info entries as "[key: value, ...]".
    std::string userInfoDescription() const;
};

/// A value or a StoreError.
template <class T> class StoreResult {
public:
    StoreResult(T value) : content_(std::move(value)) {}
    StoreResult(StoreError error) : content_(std::move(error)) {}

    bool ok() const { return content_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(content_); }
    T& value() & { return std::get<0>(content_); }
    // By value, so that `for (auto& x : fetch().value())` does not outlive the result.
    T value() && { return std::get<0>(std::move(content_)); }
    const StoreError& error() const { return std::get<1>(content_); }

private:
    std::variant<T, StoreError> content_;
};

/// The outcome of an operation that answers nothing: empty on success.
using StoreFailure = std::optional<StoreError>;

} // namespace platform
