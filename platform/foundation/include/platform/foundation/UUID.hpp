#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// A universally unique identifier (random, version 4). Its text form is the usual
// 8-4-4-4-12 groups of upper-case hexadecimal digits.
class UUID {
public:
    static UUID random();

    std::string uuidString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    bool operator==(const UUID&) const = default;

private:
    explicit UUID(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}
    std::array<std::uint8_t, 16> bytes_;
};

} // namespace platform
