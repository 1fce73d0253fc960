#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace kits::listdiff {

// What makes an object the same object across two lists: an integer or a text.
class DiffIdentifier {
public:
    DiffIdentifier(std::int64_t value) : value_(value) {}
    DiffIdentifier(int value) : value_(std::int64_t{value}) {}
    DiffIdentifier(std::string value) : value_(std::move(value)) {}
    DiffIdentifier(const char* value) : value_(std::string(value)) {}

    bool operator==(const DiffIdentifier&) const = default;
    // The number, or nullptr for a text; the text, or nullptr for a number.
    const std::int64_t* number() const { return std::get_if<std::int64_t>(&value_); }
    const std::string* text() const { return std::get_if<std::string>(&value_); }
    std::string* text() { return std::get_if<std::string>(&value_); }
    std::size_t hash() const {
        if (const auto* number = std::get_if<std::int64_t>(&value_))
            return std::hash<std::int64_t>{}(*number);
        return std::hash<std::string>{}(std::get<std::string>(value_)) ^ 0x9e3779b97f4a7c15ULL;
    }
    std::string description() const {
        if (const auto* number = std::get_if<std::int64_t>(&value_))
            return std::to_string(*number);
        return std::get<std::string>(value_);
    }

private:
    std::variant<std::int64_t, std::string> value_;
};

struct DiffIdentifierHash {
    std::size_t operator()(const DiffIdentifier& identifier) const { return identifier.hash(); }
};

} // namespace kits::listdiff
